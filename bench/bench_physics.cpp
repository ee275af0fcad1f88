// Cost of one fixed physics step: 200 dynamic bodies among 50 triggers in 3D, and 500 circles
// in 2D, each piling into a walled pit. Scenes are rebuilt now and then so bodies keep falling
// and colliding rather than all asleep.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace {

using namespace eng;

constexpr int STEPS_PER_SCENE = 300;  // 6 s of play: falling, piling, settling

void StaticBox(const Vec3& pos, const Vec3& size, bool trigger = false) {
  auto& go = GameObject::Create("wall");
  go.transform().SetPosition(pos);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
}

std::unique_ptr<World> Build3D() {
  auto world = std::make_unique<World>();
  StaticBox(Vec3(0, -0.5f, 0), Vec3(12, 1, 12));
  StaticBox(Vec3(-6, 3, 0), Vec3(1, 6, 12));
  StaticBox(Vec3(6, 3, 0), Vec3(1, 6, 12));
  StaticBox(Vec3(0, 3, -6), Vec3(12, 6, 1));
  StaticBox(Vec3(0, 3, 6), Vec3(12, 6, 1));
  // Five layers of ten triggers, spread through the space the bodies fall into. The divisions are
  // whole-number ones: trigger 23 gets x -1.5, height 3.5 and z 1.
  for (int i = 0; i < 50; ++i)
    StaticBox(Vec3(-4.5f + (i % 10), 0.5f + (i / 10) * 1.5f, -2.0f + (i % 5)), Vec3(0.8f), true);
  for (int i = 0; i < 200; ++i) {
    auto& go = GameObject::Create("body" + std::to_string(i));
    // Layers of 8 by 8, so 200 bodies make three full layers and one of 8. Body 75 lands at x
    // -0.7, height 3.2, z -2.9. Gaps of 1.1 and 1.2 exceed the 0.8 sphere diameter, so no two
    // bodies start overlapping.
    go.transform().SetPosition(
        Vec3(-4.0f + (i % 8) * 1.1f, 2.0f + (i / 64) * 1.2f, -4.0f + ((i / 8) % 8) * 1.1f));
    if (i % 2)
      go.AddComponent<SphereCollider>().SetRadius(0.4f);
    else
      go.AddComponent<BoxCollider>().SetSize(Vec3(0.7f));
    go.AddComponent<Rigidbody>();
  }
  // StepBench steps the physics system directly instead of running whole frames, so the positions
  // set above are handed over here, before the first step.
  world->System<PhysicsWorld>().SyncTransforms();
  return world;
}

std::unique_ptr<World> Build2D() {
  auto world = std::make_unique<World>();
  auto wall = [](Vec2 pos, Vec2 size) {
    auto& go = GameObject::Create("wall");
    go.transform().SetPosition(Vec3(pos, 0.0f));
    go.AddComponent<BoxCollider2D>().SetSize(size);
  };
  wall(Vec2(0, -0.5f), Vec2(30, 1));
  wall(Vec2(-15, 10), Vec2(1, 20));
  wall(Vec2(15, 10), Vec2(1, 20));
  for (int i = 0; i < 500; ++i) {
    auto& go = GameObject::Create("drop" + std::to_string(i));
    // Twenty rows of 25, with odd rows shifted by 0.3 so circles don't fall straight onto the ones
    // below. Circle 30 starts at x -7.45, height 1.8; the top row, at 16.2, is still below the
    // wall tops at 20.
    go.transform().SetPosition(
        Vec3(-13.0f + (i % 25) * 1.05f + (i / 25 % 2) * 0.3f, 1.0f + (i / 25) * 0.8f, 0.0f));
    go.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    go.AddComponent<Rigidbody2D>();
  }
  world->System<Physics2DWorld>().SyncTransforms();
  return world;
}

template <class System, class Build>
void StepBench(benchmark::State& state, Build build) {
  auto world = build();
  int steps = 0;
  for (auto _ : state) {
    if (steps == STEPS_PER_SCENE) {
      state.PauseTiming();
      // Destroys the old world before building the next, so two are never alive together;
      // GameObject::Create is not told which world to use.
      world.reset();
      world = build();
      steps = 0;
      state.ResumeTiming();
    }
    // The template keyword is required because the type of world depends on Build.
    world->template System<System>().FixedStep(static_cast<float>(Clock::FIXED_STEP));
    ++steps;
  }
  state.SetLabel("per fixed step");
}

void BM_Physics3D_200Bodies50Triggers(benchmark::State& state) {
  StepBench<PhysicsWorld>(state, Build3D);
}
// A fixed 3000 iterations is ten scenes of 300 steps, so each run times the same mix of falling
// and settled bodies.
BENCHMARK(BM_Physics3D_200Bodies50Triggers)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_Physics2D_500Circles(benchmark::State& state) {
  StepBench<Physics2DWorld>(state, Build2D);
}
BENCHMARK(BM_Physics2D_500Circles)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
