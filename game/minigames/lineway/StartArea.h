#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::lineway {

// Where a character stands and where its path must begin. Its radius is its world scale
// along x.
class StartArea final : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> particle;

  float Radius() const;
  void PlayEffect() {}  // does nothing, as the areas have always done
  void StopEffect();

 protected:
  void Start() override { StopEffect(); }
};

}  // namespace mischief::lineway
