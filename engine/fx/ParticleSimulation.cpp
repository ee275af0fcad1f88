/*
 * Holds a Ref to each registered particle system, steps the enabled ones every frame and drops the
 * entries whose system is gone.
 */
#include "engine/fx/ParticleSimulation.h"

#include "engine/fx/ParticleSystem.h"

namespace eng {

void ParticleSimulation::Add(ParticleSystem& ps) {
  systems_.emplace_back(&ps);
}

void ParticleSimulation::AfterLateUpdate() {
  float dt = world_.clock.DeltaTime();
  bool dead = false;
  // Goes by index because a collision callback may add a system during the loop, and growing the
  // vector would break iterators.
  for (size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* ps = systems_[i].Get();
    if (!ps) {
      dead = true;
      continue;
    }
    if (ps->IsActiveAndEnabled()) ps->Simulate(dt);
  }
  if (dead) std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

size_t ParticleSimulation::TotalParticles() const {
  size_t n = 0;
  for (const auto& r : systems_)
    if (ParticleSystem* ps = r.Get()) n += ps->particleCount();
  return n;
}

}  // namespace eng
