// Rendering cost of a busy frame at 540x960 on the offscreen driver: 500 lit meshes, 200 UI
// panels with text-like glyph quads and 1,000 particles, glFinish included; the edge filter's
// and the blob shadows' share of it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/Billboards.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSlicer.h"
#include "engine/render/MetaballRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using namespace eng;

class Particles : public BillboardSource {
 public:
  std::vector<Billboard> items;
  void CollectBillboards(std::vector<Billboard>& out) const override {
    out.insert(out.end(), items.begin(), items.end());
  }
};

enum Part {
  MESHES = 1,
  UI = 2,
  PARTICLES = 4,
  ALL = 7,
  MOVING_CAMERA = 8,
  NO_EDGE_FILTER = 16,
  SHADOWS = 32,  // 30 of the meshes stand on blob shadows
};

// Returns the camera's transform.
Transform& BuildScene(World& world, Batch2D& ui, int parts) {
  (void)world;
  RenderSettings::fog = true;
  auto& camGo = GameObject::Create("Main Camera");
  camGo.transform().SetPosition(Vec3(0, 12, -22));
  camGo.transform().LookAt(Vec3(0, 0, 8));
  camGo.AddComponent<Camera>();
  auto& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles(Vec3(50, -30, 0));
  sun.AddComponent<Light>();

  // Low-poly props, as the flat-shaded scenery uses: on the software rasteriser the cost
  // follows the triangle count (about 0.1 us each), not the number of objects.
  const std::shared_ptr<Mesh> meshes[] = {
      Primitives::Box(), Primitives::Sphere(0.5f, 12, 8), Primitives::Capsule(0.4f, 1.4f, 12, 3),
      Primitives::Cylinder(0.5f, 1.0f, 12), Primitives::Torus(0.4f, 0.15f, 12, 6)};
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 8; ++i) {
    auto m = Material::Create(Shaders::LIT);
    m->SetColor(Color(0.3f + 0.09f * i, 0.9f - 0.1f * i, 0.5f, 1));
    materials.push_back(m);
  }
  for (int i = 0; i < ((parts & MESHES) ? 500 : 0); ++i) {
    auto& go = GameObject::Create("m");
    go.transform().SetPosition(Vec3((i % 25) * 1.3f - 16, 0.5f, (i / 25) * 1.5f));
    go.transform().SetEulerAngles(Vec3(0, i * 7.0f, 0));
    go.AddComponent<MeshRenderer>(meshes[i % 5], materials[(i / 5) % 8]);
    if ((parts & SHADOWS) && i % 17 == 0) go.AddComponent<BlobShadow>().groundHeight = 0.0f;
  }
  auto& fx = GameObject::Create("particles");
  auto& p = fx.AddComponent<Particles>();
  for (int i = 0; i < ((parts & PARTICLES) ? 1000 : 0); ++i)
    p.items.push_back({Vec3((i % 40) * 0.8f - 16, 2 + (i / 40) * 0.3f, (i % 17) * 1.7f), Vec2(0.4f),
                       i * 3.0f, Color(1, 0.8f, 0.3f, 0.8f)});

  // A glyph atlas stand-in: coverage in the red channel.
  auto atlas = Texture::Create(128, 128, Color(0, 0, 0, 1));
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      if ((x % 16) > 3 && (x % 16) < 12 && (y % 16) > 2) atlas->SetPixel(x, y, Color(1, 0, 0, 1));
  for (int i = 0; i < ((parts & UI) ? 200 : 0); ++i) {
    const float x = (i % 5) * 106.0f + 4, y = (i / 5) * 24.0f;
    ui.AddQuad(Vec2(x, y), Vec2(x + 100, y + 22), Color(0.1f, 0.1f, 0.2f, 0.6f));
    for (int g = 0; g < 8; ++g) {
      const float gx = x + 4 + g * 11.0f;
      const Vec2 uv0((g % 8) / 8.0f, (g / 8) / 8.0f);
      ui.AddQuad(Vec2(gx, y + 3), Vec2(gx + 10, y + 19), Color(1), atlas, uv0, uv0 + Vec2(1 / 8.0f),
                 true);
    }
  }
  return camGo.transform();
}

void BM_RenderBusyFrame(benchmark::State& state) {
  Window window;
  WindowOptions o;
  o.mode = WindowMode::Offscreen;
  std::string err;
  if (!window.Open(o, &err)) {
    state.SkipWithError(("no GL context: " + err).c_str());
    return;
  }
  {
    World world;
    Batch2D ui;
    Renderer renderer;
    if (!renderer.Init(&err)) {
      state.SkipWithError(err.c_str());
      return;
    }
    Transform& camera = BuildScene(world, ui, static_cast<int>(state.range(0)));
    renderer.SetEdgeFilter(!(state.range(0) & NO_EDGE_FILTER));
    world.Frame();                // places the shadows
    renderer.Render(world, &ui);  // uploads
    renderer.Finish();
    Transform* cam = (state.range(0) & MOVING_CAMERA) ? &camera : nullptr;
    int step = 0;
    for (auto _ : state) {
      // A camera drifting sideways, so nothing of the last frame can be kept.
      if (cam) {
        cam->SetPosition(Vec3(0.2f * std::sin(0.05f * static_cast<float>(++step)), 12, -22));
        cam->LookAt(Vec3(0, 0, 8));
      }
      renderer.Render(world, &ui);
      renderer.Finish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
  }
  window.Close();
}
// The whole frame, with the camera still and moving, then each part alone to show where the
// time goes.
BENCHMARK(BM_RenderBusyFrame)
    ->Arg(ALL)
    ->Arg(ALL | MOVING_CAMERA)
    ->Arg(ALL | MOVING_CAMERA | NO_EDGE_FILTER)
    ->Arg(ALL | MOVING_CAMERA | SHADOWS)
    ->Arg(MESHES | MOVING_CAMERA)
    ->Arg(MESHES)
    ->Arg(UI)
    ->Arg(PARTICLES)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

// One cut of a bill-sized box (the shredder cuts one per touching bill).
static void BM_SliceBox(benchmark::State& state) {
  auto box = eng::Primitives::Box(eng::Vec3(1.6f, 0.02f, 0.8f));
  for (auto _ : state) {
    auto cut = eng::SliceMesh(*box, eng::Vec3(0.1f, 0, 0), eng::Vec3(1, 0, 0));
    benchmark::DoNotOptimize(cut);
  }
}
BENCHMARK(BM_SliceBox);

// The liquid surface at 540x960: N soft drops (a falling stream and a pool) drawn into the
// quarter-size target and cut into one outlined surface; 0 is the frame without the pass.
static void BM_RenderMetaballs(benchmark::State& state) {
  using namespace eng;
  Window window;
  WindowOptions o;
  o.mode = WindowMode::Offscreen;
  std::string err;
  if (!window.Open(o, &err)) {
    state.SkipWithError(("no GL context: " + err).c_str());
    return;
  }
  {
    World world;
    Renderer renderer;
    if (!renderer.Init(&err)) {
      state.SkipWithError(err.c_str());
      return;
    }
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.tag = "MainCamera";
    camGo.transform().SetPosition(Vec3(0, 4.5f, -10));
    Camera& cam = camGo.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 9.2f;
    const int drops = static_cast<int>(state.range(0));
    if (drops > 0) camGo.AddComponent<MetaballRenderer>().planeDistance = 9.7f;
    for (int i = 0; i < drops; ++i) {
      GameObject& d = GameObject::Create("Drop");
      const float k = static_cast<float>(i);
      // Two thirds in a stream down the middle, the rest heaped at the bottom.
      const Vec3 at = i % 3 ? Vec3(0.3f * std::sin(0.2f * k), 10.0f - 0.04f * k, 0)
                            : Vec3(-1.5f + 0.02f * k, -1.5f + 0.3f * std::sin(k), 0);
      d.transform().SetPosition(at);
      MetaballRenderer::DropSprite(d, Color(0.36f, 0.22f, 0.14f, 1), 0.8f);
    }
    world.Frame();
    renderer.Render(world);
    renderer.Finish();
    for (auto _ : state) {
      world.Frame();
      renderer.Render(world);
      renderer.Finish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
  }
  window.Close();
}
BENCHMARK(BM_RenderMetaballs)
    ->Arg(0)
    ->Arg(150)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
