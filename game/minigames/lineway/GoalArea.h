#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::lineway {

// Where a character must arrive. Its radius is its world scale along x; its effect plays
// when its character arrives.
class GoalArea final : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> _effect;

  float Radius() const;
  void ShowEffectOnReached();
  void HideEffectOnReached();
};

}  // namespace mischief::lineway
