#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace eng {

class ParticleSystem;

// Steps every active particle system once per frame after LateUpdate, in creation order, with
// the frame's game delta time.
class ParticleSimulation final : public WorldSystem {
 public:
  explicit ParticleSimulation(World& world) : world_(world) {}
  void Add(ParticleSystem& ps);
  void AfterLateUpdate() override;
  // Live particles over every system (benchmarks, debug overlay).
  size_t TotalParticles() const;

 private:
  World& world_;
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace eng
