#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <epoxy/gl.h>

#include "GoldenImage.h"
#include "engine/platform/Window.h"
#include "engine/render/Billboards.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr int SIZE = 256;

class Sparkles : public BillboardSource {
 public:
  std::vector<Billboard> items;
  void CollectBillboards(std::vector<Billboard>& out) const override {
    out.insert(out.end(), items.begin(), items.end());
  }
};

// A 256x256 offscreen window, a renderer and an empty world; lighting settings restored after.
class GlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Snapshot();
    WindowOptions o;
    o.mode = WindowMode::Offscreen;
    o.width = o.height = SIZE;
    o.desktopGL = desktopGL_;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << "no GL context on the offscreen driver: " << err;
    renderer_ = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    // These tests check exact pixels; the edge filter has its own.
    renderer_->SetEdgeFilter(false);
    ASSERT_EQ(Screen::Width(), SIZE);
    RenderSettings::fog = false;
  }
  void TearDown() override {
    renderer_.reset();  // GL objects go while the context is still there
    window_.Close();
    Restore(saved_);
    Screen::SetSize(540, 960);
  }

  Camera& AddCamera(Vec3 pos, Vec3 target, Color background = Color(0.2f, 0.3f, 0.5f, 1)) {
    auto& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(pos);
    go.transform().LookAt(target);
    auto& cam = go.AddComponent<Camera>();
    cam.backgroundColor = background;
    return cam;
  }
  MeshRenderer& AddShape(std::shared_ptr<Mesh> mesh, Color color, Vec3 pos,
                         const char* shader = Shaders::LIT) {
    auto& go = GameObject::Create(mesh->name);
    go.transform().SetPosition(pos);
    auto mat = Material::Create(shader);
    mat->SetColor(color);
    return go.AddComponent<MeshRenderer>(std::move(mesh), mat);
  }
  void AddSun() {
    auto& go = GameObject::Create("Sun");
    go.transform().SetEulerAngles(Vec3(50, -30, 0));
    go.AddComponent<Light>().intensity = 1.0f;
  }
  std::array<int, 4> At(const PixelImage& img, int x, int y) {
    const uint8_t* p = img.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  struct Settings {
    bool fog;
    FogMode mode;
    Color fogColor;
    float start, end, density;
  };
  static Settings Snapshot() {
    return {RenderSettings::fog,
            RenderSettings::fogMode,
            RenderSettings::fogColor,
            RenderSettings::fogStartDistance,
            RenderSettings::fogEndDistance,
            RenderSettings::fogDensity};
  }
  static void Restore(const Settings& s) {
    RenderSettings::fog = s.fog;
    RenderSettings::fogMode = s.mode;
    RenderSettings::fogColor = s.fogColor;
    RenderSettings::fogStartDistance = s.start;
    RenderSettings::fogEndDistance = s.end;
    RenderSettings::fogDensity = s.density;
  }

  // The lit scene of the golden "lit_fog": primitives on a ground plane, fog, a sun.
  void BuildLitScene() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = Color(0.8f, 0.85f, 0.9f, 1);
    RenderSettings::fogStartDistance = 6;
    RenderSettings::fogEndDistance = 30;
    AddCamera(Vec3(0, 3, -6), Vec3(0, 0.5f, 2), Color(0.8f, 0.85f, 0.9f, 1));
    AddSun();
    AddShape(Primitives::Plane(40, 60), Color(0.45f, 0.75f, 0.4f, 1), Vec3(0, 0, 10));
    AddShape(Primitives::Box(), Color(0.9f, 0.3f, 0.25f, 1), Vec3(-2.2f, 0.5f, 0));
    AddShape(Primitives::Sphere(0.6f), Color(0.25f, 0.5f, 0.95f, 1), Vec3(0, 0.6f, 0));
    AddShape(Primitives::Capsule(0.4f, 1.6f), Color(0.95f, 0.8f, 0.2f, 1), Vec3(2.2f, 0.8f, 0));
    AddShape(Primitives::Torus(0.6f, 0.2f), Color(0.8f, 0.3f, 0.8f, 1), Vec3(-1.2f, 0.2f, 3));
    AddShape(Primitives::Cone(0.6f, 1.2f), Color(1.0f, 0.55f, 0.2f, 1), Vec3(1.4f, 0.6f, 3));
    // Far boxes, sharing a mesh and a material, disappear into the fog.
    auto& first = AddShape(Primitives::RoundedBox(Vec3(1.5f), 0.3f), Color(0.2f, 0.2f, 0.7f, 1),
                           Vec3(-6, 0.75f, 14));
    for (int i = 1; i < 4; ++i) {
      auto& go = GameObject::Create("far");
      go.transform().SetPosition(Vec3(-6 + 4 * i, 0.75f, 14 + 6 * i));
      go.AddComponent<MeshRenderer>(first.mesh, first.sharedMaterial());
    }
    auto& glow = AddShape(Primitives::Sphere(0.3f), Color(0.1f, 0.1f, 0.1f, 1), Vec3(0, 2, 1));
    glow.material().EnableKeyword("_EMISSION");
    glow.material().SetColor("_EmissionColor", Color(0.9f, 0.9f, 0.2f, 1));
  }

  // Draws frames of a changing scene with and without still layers and compares them.
  void ExpectStillLayersLookAsDrawnAfresh();

  bool desktopGL_ = false;
  Settings saved_;
  Window window_;
  std::unique_ptr<Renderer> renderer_;
  World world_;
};

#define EXPECT_GOLDEN(name, image)                                \
  do {                                                            \
    const std::string msg = test::CompareWithGolden(name, image); \
    EXPECT_TRUE(msg.empty()) << msg;                              \
  } while (0)

// The same image drawn one object at a time and instanced (the far boxes share a mesh and a
// material, so instancing draws them at once; without instancing they are merged into one
// draw of pre-placed vertices).
class LitSceneTest : public GlRenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LitSceneTest, LitPrimitivesWithFog) {
  renderer_->SetInstancing(GetParam());
  BuildLitScene();
  renderer_->Render(world_);
  EXPECT_EQ(renderer_->stats().drawCalls, 8);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_GOLDEN("lit_fog", img);
  // Sky at the top, ground at the bottom: nothing upside down.
  EXPECT_NEAR(At(img, 128, 2)[2], 230, 3);
  EXPECT_GT(At(img, 128, 250)[1], At(img, 128, 250)[2]);
}

INSTANTIATE_TEST_SUITE_P(Drawing, LitSceneTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Instanced" : "PerObject"; });

// Each fog falloff is its own compiled shader: the pixel straight ahead, 6 units away, keeps
// the share of its colour that the falloff gives for that distance.
TEST_F(GlRenderTest, FogFalloffPerMode) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0, 0, 1, 1);
  RenderSettings::fogStartDistance = 2;
  RenderSettings::fogEndDistance = 12;
  RenderSettings::fogDensity = 0.1f;
  AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0, 0, 0, 1));
  AddShape(Primitives::Quad(4, 4), Color(1, 0, 0, 1), Vec3(0), Shaders::UNLIT);
  const struct {
    FogMode mode;
    float keep;
  } cases[] = {{FogMode::Linear, 0.6f},
               {FogMode::Exponential, std::exp(-0.6f)},
               {FogMode::ExponentialSquared, std::exp(-0.36f)}};
  for (const auto& c : cases) {
    RenderSettings::fogMode = c.mode;
    renderer_->Render(world_);
    const auto px = At(renderer_->ReadPixels(), SIZE / 2, SIZE / 2);
    EXPECT_NEAR(px[0], 255 * c.keep, 2) << "mode " << static_cast<int>(c.mode);
    EXPECT_NEAR(px[2], 255 * (1 - c.keep), 2) << "mode " << static_cast<int>(c.mode);
  }
}

// Small props sharing a material are merged into one draw whose fog is worked out per vertex:
// the pixel straight ahead keeps the same share of its colour as the per-pixel fog gives.
TEST_F(GlRenderTest, MergedSmallPropsGetTheSameFog) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0, 0, 1, 1);
  RenderSettings::fogStartDistance = 2;
  RenderSettings::fogEndDistance = 12;
  RenderSettings::fogDensity = 0.1f;
  AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0, 0, 0, 1));
  auto& centre = AddShape(Primitives::Quad(0.4f, 0.4f), Color(1, 0, 0, 1), Vec3(0), Shaders::UNLIT);
  auto& go = GameObject::Create("beside");
  go.transform().SetPosition(Vec3(1, 0, 0));
  go.AddComponent<MeshRenderer>(centre.mesh, centre.sharedMaterial());
  renderer_->SetInstancing(false);
  const struct {
    FogMode mode;
    float keep;
  } cases[] = {{FogMode::Linear, 0.6f},
               {FogMode::Exponential, std::exp(-0.6f)},
               {FogMode::ExponentialSquared, std::exp(-0.36f)}};
  for (const auto& c : cases) {
    RenderSettings::fogMode = c.mode;
    renderer_->Render(world_);
    EXPECT_EQ(renderer_->stats().drawCalls, 1) << "merged";
    const auto px = At(renderer_->ReadPixels(), SIZE / 2, SIZE / 2);
    EXPECT_NEAR(px[0], 255 * c.keep, 2) << "mode " << static_cast<int>(c.mode);
    EXPECT_NEAR(px[2], 255 * (1 - c.keep), 2) << "mode " << static_cast<int>(c.mode);
  }
}

// A round mesh seen small is drawn from a coarser variant; seen large, from the full mesh. The
// camera's projection decides, orthographic or not.
TEST_F(GlRenderTest, DistantRoundMeshesDrawFewerTriangles) {
  Camera& cam = AddCamera(Vec3(0, 0, -3), Vec3(0, 0, 0));
  auto& sphere = AddShape(Primitives::Sphere(0.5f), Color(1), Vec3(0), Shaders::UNLIT);
  const int full = static_cast<int>(sphere.mesh->TriangleCount());
  const struct {
    bool orthographic;
    float zOrSize;  // object z for perspective, half view height for orthographic
    bool coarser;
  } cases[] = {
      {false, -1.5f, false}, {false, 60.0f, true}, {true, 0.6f, false}, {true, 30.0f, true}};
  for (const auto& c : cases) {
    cam.orthographic = c.orthographic;
    cam.orthographicSize = c.zOrSize;
    sphere.transform().SetPosition(Vec3(0, 0, c.orthographic ? 0.0f : c.zOrSize));
    renderer_->Render(world_);
    if (c.coarser)
      EXPECT_LT(renderer_->stats().triangles, full) << c.orthographic << " " << c.zOrSize;
    else
      EXPECT_EQ(renderer_->stats().triangles, full) << c.orthographic << " " << c.zOrSize;
  }
}

// The UI buffers are kept while the batch is unchanged; any change of a colour, a place or a
// texture's use shows on the next frame.
TEST_F(GlRenderTest, UiBatchChangesShowNextFrame) {
  AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0, 0, 0, 1));
  auto white = Texture::Create(2, 2, Color(1, 1, 1, 1));
  auto black = Texture::Create(2, 2, Color(0, 0, 0, 1));
  const struct {
    Color color;
    Vec2 topLeft;
    std::shared_ptr<Texture> texture;
    std::array<int, 4> atCentre, atCorner;
  } frames[] = {
      {Color(1, 0, 0, 1), Vec2(64), nullptr, {255, 0, 0, 255}, {0, 0, 0, 255}},
      {Color(1, 0, 0, 1), Vec2(64), nullptr, {255, 0, 0, 255}, {0, 0, 0, 255}},  // unchanged
      {Color(0, 1, 0, 1), Vec2(64), nullptr, {0, 255, 0, 255}, {0, 0, 0, 255}},
      {Color(0, 1, 0, 1), Vec2(0), nullptr, {0, 255, 0, 255}, {0, 255, 0, 255}},
      {Color(0, 1, 0, 1), Vec2(0), black, {0, 0, 0, 255}, {0, 0, 0, 255}},
      {Color(0, 1, 0, 1), Vec2(0), white, {0, 255, 0, 255}, {0, 255, 0, 255}},
  };
  Batch2D ui;
  for (size_t i = 0; i < std::size(frames); ++i) {
    const auto& f = frames[i];
    ui.Clear();
    ui.AddQuad(f.topLeft, f.topLeft + Vec2(128), f.color, f.texture);
    renderer_->Render(world_, &ui);
    const PixelImage img = renderer_->ReadPixels();
    EXPECT_EQ(At(img, 100, 100), f.atCentre) << "frame " << i;
    EXPECT_EQ(At(img, 8, 8), f.atCorner) << "frame " << i;
  }
}

// The fallback context (desktop 3.3 core) runs the same shader bodies and draws the same image.
class DesktopGlTest : public GlRenderTest {
 protected:
  DesktopGlTest() { desktopGL_ = true; }
};

TEST_F(DesktopGlTest, SameImageOnDesktopCoreProfile) {
  EXPECT_EQ(window_.GLVersion().find("OpenGL ES"), std::string::npos) << window_.GLVersion();
  BuildLitScene();
  renderer_->Render(world_);
  EXPECT_GOLDEN("lit_fog", renderer_->ReadPixels());
}

TEST_F(GlRenderTest, UiBatchTexturedAlphaMaskedAndClipped) {
  AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0.1f, 0.1f, 0.1f, 1));
  // A 4x4 checker, nearest filtered, red in its top-left cell.
  auto checker = Texture::Create(4, 4);
  checker->linearFilter = false;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      checker->SetPixel(x, y, (x + y) % 2 ? Color(1, 1, 1, 1) : Color(0.2f, 0.6f, 1.0f, 1));
  checker->SetPixel(0, 0, Color(1, 0, 0, 1));
  // Coverage in the red channel: a left-to-right ramp, like antialiased glyph edges.
  auto glyph = Texture::Create(8, 1);
  for (int x = 0; x < 8; ++x) glyph->SetPixel(x, 0, Color(x / 7.0f, 0, 0, 1));

  Batch2D ui;
  ui.AddQuad(Vec2(16, 16), Vec2(112, 112), Color(1), checker);
  ui.AddQuad(Vec2(64, 64), Vec2(192, 192), Color(1, 0.5f, 0, 0.5f));  // half-transparent panel
  ui.AddQuad(Vec2(16, 200), Vec2(240, 240), Color(1, 1, 1, 1), glyph, Vec2(0), Vec2(1), true);
  ui.AddQuad(Vec2(140, 10), Vec2(250, 120), Color(0, 1, 0, 1), nullptr, Vec2(0), Vec2(1), false,
             Vec4(160, 20, 60, 60));  // clipped to 160..220 x 20..80
  renderer_->Render(world_, &ui);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_GOLDEN("ui_batch", img);
  EXPECT_EQ(At(img, 20, 20), (std::array<int, 4>{255, 0, 0, 255}));  // texture top-left at top-left
  const auto mixed = At(img, 150, 150);  // orange at 50% over the clear colour
  EXPECT_NEAR(mixed[0], 140, 3);
  EXPECT_NEAR(mixed[1], 77, 3);
  EXPECT_NEAR(mixed[2], 13, 3);
  EXPECT_LT(At(img, 20, 220)[0], 40);    // no coverage on the ramp's left
  EXPECT_GT(At(img, 236, 220)[0], 230);  // full coverage on its right
  EXPECT_EQ(At(img, 190, 50)[1], 255);   // inside the clip
  EXPECT_LT(At(img, 145, 50)[1], 40);    // outside it
  EXPECT_LT(At(img, 200, 100)[1], 40);
}

// A batch that stays the same is drawn once into a layer laid over later frames: the image must
// stay what drawing each triangle gives, and follow its textures when their pixels change, even
// when a 3D material sends the new pixels first.
TEST_F(GlRenderTest, UnchangedUiBatchKeepsItsLookAndFollowsItsTextures) {
  AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0.3f, 0.2f, 0.1f, 1));
  auto tex = Texture::Create(2, 2, Color(1, 0, 0, 1));
  tex->linearFilter = false;
  AddShape(Primitives::Quad(20, 20), Color(1), Vec3(0), Shaders::UNLIT)
      .sharedMaterial()
      ->SetMainTexture(tex);
  auto glyph = Texture::Create(8, 1);
  for (int x = 0; x < 8; ++x) glyph->SetPixel(x, 0, Color(x / 7.0f, 0, 0, 1));
  Batch2D ui;
  auto build = [&](Vec4 panelClip) {
    ui.Clear();
    ui.AddQuad(Vec2(10, 10), Vec2(120, 120), Color(0.2f, 0.4f, 0.9f, 0.5f), nullptr, Vec2(0),
               Vec2(1), false, panelClip);
    ui.AddQuad(Vec2(60, 60), Vec2(200, 200), Color(1, 1, 1, 0.8f), tex);
    ui.AddQuad(Vec2(16, 210), Vec2(240, 240), Color(1, 1, 0.5f, 0.9f), glyph, Vec2(0), Vec2(1),
               true);
  };
  build(Vec4(0, 0, -1, -1));

  renderer_->Render(world_, &ui);
  const PixelImage direct = renderer_->ReadPixels();
  const int fullTriangles = renderer_->stats().triangles;
  for (int frame = 1; frame <= 2; ++frame) {
    renderer_->Render(world_, &ui);
    const PixelImage img = renderer_->ReadPixels();
    int worst = 0;
    for (size_t i = 0; i < img.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(img.rgba[i]) - int(direct.rgba[i])));
    EXPECT_LE(worst, 1) << "frame " << frame;
  }
  EXPECT_LT(renderer_->stats().triangles, fullTriangles) << "the unchanged batch was redrawn";

  // Behind the UI (0.8 alpha, so 20% of the scene shows) and under the panel: both follow.
  const auto before = At(direct, 150, 150);
  tex->Fill(Color(0, 1, 0, 1));
  for (int frame = 0; frame < 2; ++frame) {
    renderer_->Render(world_, &ui);
    const auto now = At(renderer_->ReadPixels(), 150, 150);
    EXPECT_LT(now[0], 5) << "frame " << frame << " still shows the old texture, was " << before[0];
    EXPECT_GT(now[1], 250) << "frame " << frame;
  }
  // The same vertices with the panel clipped away from (30, 30): only the scene shows there.
  build(Vec4(60, 60, 60, 60));
  renderer_->Render(world_, &ui);
  EXPECT_EQ(At(renderer_->ReadPixels(), 30, 30), (std::array<int, 4>{0, 255, 0, 255}));
}

// A batch with a gradient keeps its colours interpolated (one-colour triangles take a cheaper
// shader that does not interpolate them).
TEST_F(GlRenderTest, UiGradientStaysSmooth) {
  AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0, 0, 0, 1));
  Batch2D ui;
  ui.AddQuad(Vec2(0, 0), Vec2(64, 64), Color(0, 1, 0, 1));
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  const Vertex2D v[] = {{Vec2(0, 100), Vec2(0), red},
                        {Vec2(256, 100), Vec2(0), blue},
                        {Vec2(256, 200), Vec2(0), blue},
                        {Vec2(0, 200), Vec2(0), red}};
  const uint32_t idx[] = {0, 1, 2, 0, 2, 3};
  ui.Add(v, 4, idx, 6);
  renderer_->Render(world_, &ui);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_EQ(At(img, 32, 32), (std::array<int, 4>{0, 255, 0, 255}));
  const auto mid = At(img, 128, 120);  // off the diagonal, inside one triangle
  EXPECT_NEAR(mid[0], 128, 4);
  EXPECT_NEAR(mid[2], 128, 4);
}

TEST_F(GlRenderTest, RenderTargetCopiedThroughAMaterial) {
  auto target = RenderTexture::Create(128, 128);
  Camera& rtCam = AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0, 0, 0, 1));
  rtCam.targetTexture = target;
  rtCam.orthographic = true;
  rtCam.orthographicSize = 2;
  // A white square in the top-left quarter marks orientation.
  AddShape(Primitives::Quad(2, 2), Color(1), Vec3(-1, 1, 0), Shaders::UNLIT);
  AddShape(Primitives::Sphere(0.5f), Color(1, 0, 0, 1), Vec3(1, -1, 0), Shaders::UNLIT);
  renderer_->Render(world_);
  const PixelImage rt = renderer_->ReadPixels(target);
  EXPECT_EQ(At(rt, 10, 10), (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(At(rt, 96, 96)[0], 255);
  EXPECT_EQ(At(rt, 96, 10)[0], 0);

  Material tint(Shaders::COPY);
  tint.SetColor(Color(0.5f, 1.0f, 1.0f, 1.0f));
  rtCam.SetEnabled(false);
  renderer_->Blit(target->texture(), nullptr, &tint);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_GOLDEN("rt_copy", img);
  EXPECT_NEAR(At(img, 20, 20)[0], 128, 2);  // tinted white, still at the top left
  EXPECT_EQ(At(img, 20, 20)[1], 255);
  EXPECT_NEAR(At(img, 192, 192)[0], 128, 2);
  EXPECT_EQ(At(img, 192, 192)[1], 0);

  // A target also shows on a mesh through its material, right side up.
  auto rtMat = Material::Create(Shaders::UNLIT);
  rtMat->SetMainTexture(target->texture());
  rtCam.SetEnabled(true);
  Camera& main = AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0, 0, 1, 1));
  main.depth = 1;
  main.orthographic = true;
  main.orthographicSize = 1;
  main.cullingMask = Layers::Bit(3);
  auto& screen = AddShape(Primitives::Quad(2, 2), Color(1), Vec3(0), Shaders::UNLIT);
  screen.gameObject().layer = 3;
  screen.SetSharedMaterial(rtMat);
  renderer_->Render(world_);
  const PixelImage shown = renderer_->ReadPixels();
  EXPECT_EQ(At(shown, 20, 20)[1], 255);
  EXPECT_EQ(At(shown, 192, 192), (std::array<int, 4>{255, 0, 0, 255}));
}

// The edge filter softens the stair steps of a 3D silhouette, leaves flat areas exactly as
// they are, and the UI drawn after it stays sharp.
TEST_F(GlRenderTest, EdgeFilterSmoothsSilhouettesOnlyAndNotTheUi) {
  AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0, 0, 0, 1));
  auto& quad = AddShape(Primitives::Quad(3, 3), Color(1, 1, 1, 1), Vec3(0), Shaders::UNLIT);
  quad.transform().SetEulerAngles(Vec3(0, 0, 17));  // edges off the pixel grid
  Batch2D ui;
  ui.AddQuad(Vec2(10, 10), Vec2(60, 60), Color(1, 0, 0, 1));
  auto grey = [](const PixelImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 64; x < img.width; ++x) {  // right of the UI square
        const int g = img.Pixel(x, y)[1];
        n += g > 20 && g < 235 ? 1 : 0;
      }
    return n;
  };
  renderer_->Render(world_, &ui);
  const PixelImage sharp = renderer_->ReadPixels();
  renderer_->SetEdgeFilter(true);
  ASSERT_TRUE(renderer_->edgeFilter());
  renderer_->Render(world_, &ui);
  const PixelImage soft = renderer_->ReadPixels();
  EXPECT_GT(grey(soft), grey(sharp) + 150) << "the edges gained in-between shades";
  EXPECT_EQ(At(soft, 128, 128), At(sharp, 128, 128)) << "inside the quad";
  EXPECT_EQ(At(soft, 250, 5), At(sharp, 250, 5)) << "the background";
  for (int x = 8; x < 62; ++x)  // across the UI square's top edge, row 10 (y from the top)
    EXPECT_EQ(At(soft, x, 10), At(sharp, x, 10)) << x;
}

// The projected point of a mesh vertex is where the renderer puts it, in a perspective camera
// off to one side (a flip or an off-by-one viewport would move it).
TEST_F(GlRenderTest, ProjectedVertexLandsOnItsPixel) {
  // A full-window camera that draws nothing but its blue clear, under the one being checked, so
  // every pixel has a known value (the window's own content is undefined).
  Camera& under = AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0, 0, 1, 1));
  under.depth = -1;
  under.cullingMask = 0;
  Camera& cam = AddCamera(Vec3(1, 2, -6), Vec3(0.5f, 0, 0), Color(0, 0, 0, 1));
  cam.rect = Vec4(0.25f, 0.0f, 0.75f, 1.0f);
  auto& quad =
      AddShape(Primitives::Quad(1, 1), Color(0, 1, 0, 1), Vec3(-0.3f, 0.8f, 0.5f), Shaders::UNLIT);
  quad.transform().SetEulerAngles(Vec3(0, 20, 0));
  renderer_->Render(world_);
  const PixelImage img = renderer_->ReadPixels();
  const Mesh& m = *quad.mesh;
  for (size_t i = 0; i < m.VertexCount(); ++i) {
    const Vec3 corner = quad.transform().TransformPoint(m.positions[i]);
    const Vec3 centre = quad.transform().position();
    // A point just inside the corner is green; one just outside is background.
    const Vec3 in = cam.WorldToScreenPoint(glm::mix(corner, centre, 0.06f));
    const Vec3 out = cam.WorldToScreenPoint(glm::mix(corner, centre, -0.06f));
    EXPECT_EQ(At(img, int(in.x), int(in.y))[1], 255) << "vertex " << i;
    EXPECT_EQ(At(img, int(out.x), int(out.y))[1], 0) << "vertex " << i;
  }
  // Left of the viewport the checked camera draws nothing, not even its clear.
  EXPECT_EQ(At(img, 10, 128), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(GlRenderTest, CamerasOrderMasksAndPartialTextureUpload) {
  Camera& back = AddCamera(Vec3(0, 0, -5), Vec3(0), Color(0.5f, 0, 0, 1));
  back.cullingMask = ~Layers::Bit(7);
  Camera& front = AddCamera(Vec3(0, 0, -5), Vec3(0));
  front.depth = 1;
  front.clearFlags = Camera::ClearFlags::DepthOnly;
  front.cullingMask = Layers::Bit(7);
  front.rect = Vec4(0.5f, 0.0f, 0.5f, 1.0f);
  auto tex = Texture::Create(16, 16, Color(0, 0, 1, 1));
  tex->linearFilter = false;
  auto& left = AddShape(Primitives::Quad(5, 5), Color(1), Vec3(0), Shaders::UNLIT);
  left.material().SetMainTexture(tex);
  auto& onlyFront = AddShape(Primitives::Sphere(0.8f), Color(0, 1, 0, 1), Vec3(0), Shaders::UNLIT);
  onlyFront.gameObject().layer = 7;

  renderer_->Render(world_);
  EXPECT_EQ(renderer_->stats().texelsUploaded, 16 * 16);
  PixelImage img = renderer_->ReadPixels();
  EXPECT_EQ(At(img, 60, 128), (std::array<int, 4>{0, 0, 255, 255}));  // back camera: quad only
  EXPECT_EQ(At(img, 192, 128)[1], 255);  // front camera in the right half draws the sphere over it
  // and, clearing depth only, keeps the back camera's colours around it.
  EXPECT_EQ(At(img, 230, 128), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(At(img, 250, 4), (std::array<int, 4>{128, 0, 0, 255}));

  // Painting one texel uploads one texel.
  tex->SetPixel(0, 0, Color(1, 1, 0, 1));
  renderer_->Render(world_);
  EXPECT_EQ(renderer_->stats().texelsUploaded, 1);
  renderer_->Render(world_);
  EXPECT_EQ(renderer_->stats().texelsUploaded, 0);
  img = renderer_->ReadPixels();
  // Texel (0, 0) is the quad's top-left corner (the quad's uv v = 0 is up).
  const Vec3 texel = back.WorldToScreenPoint(Vec3(-2.35f, 2.35f, 0));
  EXPECT_EQ(At(img, int(texel.x), int(texel.y)), (std::array<int, 4>{255, 255, 0, 255}));
  const Vec3 below = back.WorldToScreenPoint(Vec3(-2.35f, 1.9f, 0));
  EXPECT_EQ(At(img, int(below.x), int(below.y)), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(GlRenderTest, SpritesLinesAndBillboards) {
  AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0.15f, 0.15f, 0.2f, 1));
  auto& spriteGo = GameObject::Create("sprite");
  spriteGo.transform().SetPosition(Vec3(-1.2f, 1.0f, 0));
  auto& sprite = spriteGo.AddComponent<SpriteRenderer>();
  sprite.texture = Texture::Create(2, 2, Color(1, 1, 1, 1));
  sprite.texture->SetPixel(1, 1, Color(1, 1, 1, 0));
  sprite.texture->linearFilter = false;
  sprite.color = Color(1, 0.8f, 0.2f, 1);
  sprite.size = Vec2(1.5f, 1.5f);

  auto& lineGo = GameObject::Create("line");
  auto& line = lineGo.AddComponent<LineRenderer>();
  line.points = {Vec3(-2, -1.5f, 0), Vec3(0, -0.5f, 0), Vec3(2, -1.5f, 0)};
  line.startWidth = 0.1f;
  line.endWidth = 0.4f;
  line.startColor = Color(1, 0, 0, 1);
  line.endColor = Color(0, 1, 1, 1);

  const BillboardSource::Shape shapes[] = {
      BillboardSource::Shape::SoftDisc, BillboardSource::Shape::Square,
      BillboardSource::Shape::Star, BillboardSource::Shape::Heart};
  for (int i = 0; i < 4; ++i) {
    auto& go = GameObject::Create("sparkles");
    auto& s = go.AddComponent<Sparkles>();
    s.shape = shapes[i];
    s.additive = i == 0;
    s.items.push_back({Vec3(0.4f + 0.9f * (i % 2), 1.4f - 0.9f * (i / 2), 0), Vec2(0.8f), 0,
                       Color(1, 0.4f + 0.2f * i, 0.6f, 1)});
  }
  renderer_->Render(world_);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_GOLDEN("sprites_lines_billboards", img);
  EXPECT_EQ(renderer_->stats().drawCalls, 1 + 1 + 4);
}

// A still scene kept in a layer between frames looks exactly as drawn afresh: a sphere moving
// in front of and behind still shapes, billboards behind one, and still shapes that change
// (a colour, painted pixels, a move) each show from the frame they change.
void GlRenderTest::ExpectStillLayersLookAsDrawnAfresh() {
  ASSERT_TRUE(renderer_->staticLayers()) << "no still layers on " << window_.GLVersion();
  Renderer fresh;
  std::string err;
  ASSERT_TRUE(fresh.Init(&err)) << err;
  fresh.SetEdgeFilter(false);
  fresh.SetStaticLayers(false);
  renderer_->WarmUp();  // the copies made ahead of need leave nothing behind
  ASSERT_TRUE(renderer_->staticLayers());
  BuildLitScene();
  // Enough still triangles for the layer to pay (a plane has no coarser variants).
  auto& dense =
      AddShape(Primitives::Plane(3, 3, 40), Color(0.9f, 0.9f, 0.9f, 1), Vec3(-1.0f, 0.01f, 1.5f));
  auto painted = Texture::Create(4, 4, Color(1, 1, 1, 1));
  painted->linearFilter = false;
  auto& box = AddShape(Primitives::Box(), Color(1), Vec3(-2.2f, 0.5f, 0), Shaders::UNLIT);
  box.sharedMaterial()->SetMainTexture(painted);
  auto& mover = AddShape(Primitives::Sphere(0.35f), Color(1, 0.2f, 0.2f, 1), Vec3(0));
  auto& fx = GameObject::Create("sparkles").AddComponent<Sparkles>();
  fx.items.push_back({Vec3(-2.2f, 0.5f, 1.5f), Vec2(1.2f), 0, Color(1, 1, 0.3f, 1)});

  int kept = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Across the scene and back, in front of the capsule and behind the box.
    const float t = static_cast<float>(frame % 20) / 20.0f;
    mover.transform().SetPosition(Vec3(-3 + 6 * t, 0.5f, frame < 20 ? -0.8f : 0.8f));
    if (frame == 24) dense.sharedMaterial()->SetColor(Color(0.2f, 0.9f, 0.3f, 1));
    if (frame == 30) painted->SetPixel(1, 1, Color(0, 0, 1, 1));
    if (frame == 36) dense.transform().SetPosition(Vec3(1.0f, 0.01f, 1.5f));
    fresh.Render(world_);
    const PixelImage expected = fresh.ReadPixels();
    // Both renderers draw from the one CPU texture: the first to upload it takes its mark.
    if (frame == 30) painted->MarkDirty(0, 0, 4, 4);
    // After a swap the window may hold anything: the layer must bring its depth too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClearDepthf(0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1.0f);
    renderer_->Render(world_);
    const PixelImage img = renderer_->ReadPixels();
    if (renderer_->stats().triangles < fresh.stats().triangles / 2) ++kept;
    int worst = 0;
    for (size_t i = 0; i < img.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(img.rgba[i]) - int(expected.rgba[i])));
    // Merged runs split differently may pick per-vertex fog for a few more small props.
    ASSERT_LE(worst, 2) << "frame " << frame;
  }
  EXPECT_GE(kept, 15) << "the still part was drawn again nearly every frame";
}

TEST_F(GlRenderTest, StillDrawsKeptBetweenFramesLookAsDrawnAfresh) {
  ExpectStillLayersLookAsDrawnAfresh();
}
TEST_F(DesktopGlTest, StillDrawsKeptBetweenFramesOnDesktopCoreProfile) {
  ExpectStillLayersLookAsDrawnAfresh();
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A sprite mask over the sprite's left half: the sprite shows only to its right, or, showing
// inside, only to its left; as the mask slides off, more of the sprite shows.
TEST_F(GlRenderTest, SpriteMaskHidesOrShowsTheMaskedRectangle) {
  Camera& cam = AddCamera(Vec3(0, 0, -6), Vec3(0), Color(0, 0, 0, 1));
  auto& spriteGo = GameObject::Create("sprite");
  auto& sprite = spriteGo.AddComponent<SpriteRenderer>();
  sprite.size = Vec2(4.0f, 2.0f);
  sprite.color = Color(1, 1, 1, 1);
  auto& maskGo = GameObject::Create("mask", &spriteGo.transform());
  maskGo.transform().SetLocalPosition(Vec3(-1.0f, 0, 0));
  sprite.mask = Ref<Transform>(&maskGo.transform());
  sprite.maskSize = Vec2(2.0f, 4.0f);
  auto lum = [&](Vec3 p) {
    const Vec3 s = cam.WorldToScreenPoint(p);
    return At(renderer_->ReadPixels(), int(s.x), int(s.y))[0];
  };
  renderer_->Render(world_);
  EXPECT_LT(lum(Vec3(-1.2f, 0.3f, 0)), 10);   // under the mask
  EXPECT_GT(lum(Vec3(1.2f, -0.3f, 0)), 245);  // outside it
  sprite.showInsideMask = true;
  renderer_->Render(world_);
  EXPECT_GT(lum(Vec3(-1.2f, 0.3f, 0)), 245);
  EXPECT_LT(lum(Vec3(1.2f, -0.3f, 0)), 10);
  sprite.showInsideMask = false;
  maskGo.transform().SetLocalPosition(Vec3(-2.6f, 0, 0));  // slid mostly off: x -3.6 .. -1.6
  renderer_->Render(world_);
  EXPECT_GT(lum(Vec3(-1.2f, 0.3f, 0)), 245);
  EXPECT_LT(lum(Vec3(-1.9f, 0.3f, 0)), 10);
  maskGo.SetActive(false);  // a mask switched off shows the whole sprite
  renderer_->Render(world_);
  EXPECT_GT(lum(Vec3(-1.9f, 0.3f, 0)), 245);
}

}  // namespace
}  // namespace eng
