#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::prankcoffee {

class PrankCoffeeGameManager;

// The sequences' cues for the victim shown: sitting down, the reactions to the drink.
class PrankCoffeeCast : public eng::Component {
 public:
  eng::Ref<PrankCoffeeGameManager> game;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Cue(const char* trigger);
};

}  // namespace mischief::prankcoffee
