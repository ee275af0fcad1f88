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
  // Where the bursts go, from the stage's camera: ahead of it, above its centre, and spread
  // across its view.
  static constexpr float CONFETTI_AHEAD = 6.0f;
  static constexpr float CONFETTI_ABOVE = 2.5f;
  static constexpr float CONFETTI_SPREAD = 2.0f;

  std::vector<eng::Ref<eng::ParticleSystem>> _confettis;

  void PlayConfetti();
  void StopConfetti();

 protected:
  void Awake() override;
};

}  // namespace mischief
