#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief {

// The game scene's confetti. The newest one wins: a new manager destroys the object of the one
// registered before.
class EffectManager final : public eng::Component {
 public:
  static inline eng::Ref<EffectManager> Singleton;

  std::vector<eng::Ref<eng::ParticleSystem>> _confettis;

  void PlayConfetti();
  void StopConfetti();

 protected:
  void Awake() override;
};

}  // namespace mischief
