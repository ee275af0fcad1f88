/*
 * Builds a small lit scene and a hand-made overlay whose button counts clicks. The scene is set up
 * once; after that, two components animate it from the engine's clock. The overlay works in screen
 * pixels scaled from a layout 540 wide: pointer events update its state, and each build turns that
 * state into quads. Hit testing and drawing take the button's rectangle from the same function, so
 * they agree at any screen size.
 */
#include "DemoScene.h"

#include <cmath>

#include "engine/render/Billboards.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace mischief {

using namespace eng;

namespace {

// Sparkles circling above the shapes.
class Sparkles : public BillboardSource {
 public:
  // Positions are worked out afresh from the clock, so no sparkle keeps state. Neighbours are
  // 0.2618 radians apart, and 24 of them make 6.283, one full turn. They circle x 0, z 2 at radius
  // 2.5, bobbing between heights 1.9 and 2.5.
  void CollectBillboards(std::vector<Billboard>& out) const override {
    const float t = static_cast<float>(Time::Now());
    for (int i = 0; i < 24; ++i) {
      const float a = t * 0.6f + static_cast<float>(i) * 0.2618f;
      const float y = 2.2f + 0.3f * std::sin(t * 2.0f + static_cast<float>(i));
      out.push_back({Vec3(std::cos(a) * 2.5f, y, 2.0f + std::sin(a) * 2.5f), Vec2(0.35f),
                     t * 40.0f + static_cast<float>(i) * 15.0f,
                     Color(1.0f, 0.75f + 0.25f * std::sin(static_cast<float>(i)), 0.3f, 0.9f)});
    }
  }
};

// Turns its object slowly, so the lighting shows.
class Spin : public Component {
 public:
  float speed = 30.0f;

 protected:
  // Scaling by the frame's time keeps the turning rate the same at any frame rate.
  void Update() override { transform().Rotate(Vec3(0, speed * Time::DeltaTime(), 0)); }
};

// The mesh's name is read before the pointer is moved into the renderer; after the move, mesh is
// empty.
void Shape(std::shared_ptr<Mesh> mesh, Color color, Vec3 pos, bool spin = false) {
  auto& go = GameObject::Create(mesh->name);
  go.transform().SetPosition(pos);
  auto mat = Material::Create(Shaders::LIT);
  mat->SetColor(color);
  go.AddComponent<MeshRenderer>(std::move(mesh), mat);
  if (spin) go.AddComponent<Spin>();
}

constexpr Vec2 BUTTON_SIZE{360.0f, 110.0f};

// Returns x, y, width and height, in that order. On a 540x960 screen s is 1, so the button starts
// at x (540 - 360) / 2 = 90 and y 960 - 190 = 770. It is recomputed on each call, so it follows a
// resize.
Vec4 ButtonRect() {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const float s = w / 540.0f;
  const Vec2 size = BUTTON_SIZE * s;
  return Vec4((w - size.x) * 0.5f, h - 190.0f * s, size.x, size.y);
}

}  // namespace

void BuildDemoScene(World& world) {
  (void)world;
  RenderSettings::ambientMode = AmbientMode::Trilight;
  RenderSettings::ambientSkyColor = Color(0.62f, 0.70f, 0.82f, 1);
  RenderSettings::ambientEquatorColor = Color(0.50f, 0.52f, 0.56f, 1);
  RenderSettings::ambientGroundColor = Color(0.32f, 0.30f, 0.28f, 1);
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = Color(0.78f, 0.86f, 0.95f, 1);
  RenderSettings::fogStartDistance = 8.0f;
  RenderSettings::fogEndDistance = 40.0f;

  auto& camGo = GameObject::Create("Main Camera");
  camGo.tag = "MainCamera";
  camGo.transform().SetPosition(Vec3(0, 5.5f, -9));
  camGo.transform().LookAt(Vec3(0, 0.8f, 2.5f));
  auto& cam = camGo.AddComponent<Camera>();
  cam.fieldOfView = 60.0f;
  // Matching the fog colour lets distant shapes fade into the background without a visible edge.
  cam.backgroundColor = RenderSettings::fogColor;

  auto& sun = GameObject::Create("Directional Light");
  sun.transform().SetEulerAngles(Vec3(50, -30, 0));
  sun.AddComponent<Light>().intensity = 0.9f;

  Shape(Primitives::Plane(60, 80, 1), Color(0.50f, 0.80f, 0.45f, 1), Vec3(0, 0, 20));
  // Centres are raised so that shapes rest on the ground at y 0: this box is 1.2 high and sits at
  // 0.6, the sphere of radius 0.7 at 0.7.
  Shape(Primitives::Box(Vec3(1.2f)), Color(0.95f, 0.35f, 0.30f, 1), Vec3(-2.4f, 0.6f, 0), true);
  Shape(Primitives::Sphere(0.7f), Color(0.30f, 0.55f, 0.98f, 1), Vec3(0, 0.7f, 0));
  Shape(Primitives::Capsule(0.45f, 1.8f), Color(0.98f, 0.82f, 0.25f, 1), Vec3(2.4f, 0.9f, 0));
  Shape(Primitives::Torus(0.7f, 0.25f), Color(0.80f, 0.35f, 0.85f, 1), Vec3(-1.4f, 0.25f, 3.2f),
        true);
  Shape(Primitives::Cone(0.7f, 1.5f), Color(1.0f, 0.58f, 0.22f, 1), Vec3(1.5f, 0.75f, 3.2f));
  Shape(Primitives::RoundedBox(Vec3(2.0f, 1.0f, 1.0f), 0.3f), Color(0.35f, 0.8f, 0.75f, 1),
        Vec3(0, 0.5f, 6.5f));
  // x runs from -10 to 10 in steps of 4, while z repeats 16, 19, 22, so the boxes stand at
  // staggered depths in the fog.
  for (int i = 0; i < 6; ++i)
    Shape(Primitives::Box(Vec3(1.5f, 3.0f, 1.5f)), Color(0.9f, 0.9f, 0.95f, 1),
          Vec3(-10.0f + 4.0f * static_cast<float>(i), 1.5f,
               16.0f + 3.0f * static_cast<float>(i % 3)));

  auto& fx = GameObject::Create("Sparkles");
  auto& sparkles = fx.AddComponent<Sparkles>();
  sparkles.shape = BillboardSource::Shape::Star;
  sparkles.additive = false;
}

// The right and bottom edges are outside. The pointer's starting place of (-1, -1) is outside too,
// so nothing lights up before the first event.
bool DemoOverlay::OverButton() const {
  const Vec4 r = ButtonRect();
  return pointer_.x >= r.x && pointer_.y >= r.y && pointer_.x < r.x + r.z && pointer_.y < r.y + r.w;
}

void DemoOverlay::OnPointer(const PointerEvent& e) {
  if (e.id != 0) return;
  // Must come before the tests below, since OverButton reads the stored position.
  pointer_ = e.position;
  if (e.action == PointerAction::Down && OverButton()) pressed_ = true;
  if (e.action == PointerAction::Up || e.action == PointerAction::Cancel) {
    // A press counts only if it began on the button and ends over it; sliding off and back in
    // between is allowed. The flag is cleared either way, so one press gives at most one click.
    if (pressed_ && OverButton()) ++clicks_;
    pressed_ = false;
  }
}

void DemoOverlay::Build(Batch2D& batch) const {
  // The caller reuses one batch for every frame; without this the quads would pile up.
  batch.Clear();
  const float w = static_cast<float>(Screen::Width());
  const float s = w / 540.0f;
  // Top panel with a bar, a little like a level header.
  batch.AddQuad(Vec2(24 * s, 24 * s), Vec2(w - 24 * s, 140 * s), Color(0.1f, 0.12f, 0.2f, 0.6f));
  batch.AddQuad(Vec2(48 * s, 96 * s), Vec2(w - 48 * s, 116 * s), Color(1, 1, 1, 0.25f));
  // Starts at 0.25 and gains 0.05 a click: 3 clicks give 0.4, 15 fill the bar, and the 16th
  // returns it to 0.25. The min below catches rounding just above 1.
  const float fill = 0.25f + 0.05f * static_cast<float>(clicks_ % 16);
  batch.AddQuad(Vec2(48 * s, 96 * s), Vec2(48 * s + (w - 96 * s) * std::min(fill, 1.0f), 116 * s),
                Color(1.0f, 0.8f, 0.2f, 1));
  // The button: base, hover, pressed colours.
  const Vec4 r = ButtonRect();
  Color c(0.20f, 0.65f, 0.30f, 1);
  // A held press that has slid off the button shows the base colour, as releasing there would not
  // count.
  if (OverButton()) c = pressed_ ? Color(0.12f, 0.42f, 0.18f, 1) : Color(0.30f, 0.82f, 0.40f, 1);
  batch.AddQuad(Vec2(r.x + 4 * s, r.y + 8 * s), Vec2(r.x + r.z + 4 * s, r.y + r.w + 8 * s),
                Color(0, 0, 0, 0.3f));  // drop shadow
  batch.AddQuad(Vec2(r.x, r.y), Vec2(r.x + r.z, r.y + r.w), c);
  batch.AddQuad(Vec2(r.x + 16 * s, r.y + 12 * s), Vec2(r.x + r.z - 16 * s, r.y + 30 * s),
                Color(1, 1, 1, 0.25f));  // highlight
}

}  // namespace mischief
