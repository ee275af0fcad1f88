#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/RigCharacter.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace {

using namespace eng;

// 50 walking rigs (a cross-fade somewhere every few frames) and 5,000 live particles under
// gravity, stepped one frame at a time: the animation and effects share of a busy scene.
void BM_AnimatedCrowdAndParticles(benchmark::State& state) {
  World world;
  Random random(11);
  std::vector<RigCharacter> rigs;
  for (int i = 0; i < 50; ++i) {
    RigCharacter rig = BuildRigCharacter("Walker");
    rig.root->transform().SetPosition(
        {static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
    rig.animator->SetBool("Walking", true);
    rig.animator->Play("Walk", random.Value());
    rigs.push_back(rig);
  }
  for (int i = 0; i < 10; ++i) {
    auto& ps = GameObject::Create("Fx").AddComponent<ParticleSystem>();
    ps.SetSeed(static_cast<uint64_t>(i + 1));
    ps.maxParticles = 500;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 500}};
    ps.startLifetime = 1e6f;  // they live for the whole run: the count stays at 5,000
    ps.startSpeed = {0.5f, 2.0f};
    ps.gravityModifier = 0.1f;
    ps.emitterShape = EmitterShape::Sphere;
    ps.simulationSpace = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
    ps.colorOverLifetime = true;
    ps.sizeOverLifetime = true;
  }
  world.Frame();
  int64_t frame = 0;
  for (auto _ : state) {
    if (++frame % 5 == 0) {
      Animator& a = *rigs[static_cast<size_t>(random.Range(0, 50))].animator;
      a.CrossFade(a.GetCurrentStateInfo().IsName("Walk") ? "Idle" : "Walk", 0.2f);
    }
    world.Frame();
  }
  state.counters["particles"] =
      static_cast<double>(world.System<ParticleSimulation>().TotalParticles());
}
BENCHMARK(BM_AnimatedCrowdAndParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
