// The cost of carving: one finger stroke through ground of the make-coffee size (9 x 8 units in
// blocks of 0.5), outlines cleaned, and the touched blocks' meshes and edge colliders rebuilt.
// Run under `taskset -c 0,1` for a two-core phone's share.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/geom/DestructibleGround.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Outlines only: a frame's stroke segment (a finger moving 0.3 units in a frame).
void BM_CarveOutlines(benchmark::State& state) {
  eng::CarvedGround g(eng::Vec2(0.0f), 18, 16, 0.5f);
  g.Fill();
  float x = 0.2f;
  for (auto _ : state) {
    const float y = 4.0f + 2.0f * std::sin(x);
    g.Subtract({eng::Vec2(x, y), eng::Vec2(x + 0.3f, y + 0.1f), 0.35f});
    x += 0.3f;
    if (x > 8.5f) {
      state.PauseTiming();
      g.Fill();
      x = 0.2f;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CarveOutlines);

// The same with the blocks' meshes and colliders rebuilt and a physics step.
void BM_CarveGround(benchmark::State& state) {
  eng::World world;
  eng::GameObject& go = eng::GameObject::Create("Ground");
  auto& ground = go.AddComponent<eng::DestructibleGround>();
  ground.size = eng::Vec2(9.0f, 8.0f);
  ground.Build();
  float x = 0.2f;
  for (auto _ : state) {
    const float y = 4.0f + 2.0f * std::sin(x);
    ground.CarveStroke(eng::Vec2(x, y), eng::Vec2(x + 0.3f, y + 0.1f), 0.35f);
    world.System<eng::Physics2DWorld>().SyncTransforms();
    x += 0.3f;
    if (x > 8.5f) {
      state.PauseTiming();
      ground.Build();
      x = 0.2f;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CarveGround);

}  // namespace
