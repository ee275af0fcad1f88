/*
 * Builds one controller on the first call and hands that same one to every later caller, as a
 * pointer to const because they all share it. The clip names differ: "Dying" plays Fall and "Fire"
 * plays Hit.
 */
#include "game/minigames/cuttheboard/WalkerClips.h"

#include "game/content/CharacterAnimations.h"

namespace mischief::cuttheboard {

std::shared_ptr<const eng::AnimatorController> WalkerController() {
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    std::shared_ptr<eng::AnimatorController> c = CharacterAnimations::NewController();
    c->AddState("Walking", CharacterAnimations::Walk());
    c->AddState("Waving", CharacterAnimations::Wave());
    c->AddState("Dying", CharacterAnimations::Fall());
    c->AddState("Fire", CharacterAnimations::Hit());
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace mischief::cuttheboard
