/*
 * Registers named entry points that turn the prank timeline's signals into animator parameters,
 * sounds and a haptic tap for the victim. The victim is looked up through the game manager at each
 * call, so the entries can be registered before a seat has been chosen.
 */
#include "game/minigames/paintchair/PaintChairCast.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "game/content/CharacterAnimations.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::paintchair {

void PaintChairCast::Awake() {
  namespace P = CharacterParams;
  // A missing manager, target or animator gives null, and the entry then leaves the pose alone.
  auto anim = [this]() -> eng::Animator* {
    const PaintChairGameManager* g = game.Get();
    const PaintChairTarget* t = g ? g->_target.Get() : nullptr;
    return t ? t->victimAnim.Get() : nullptr;
  };
  DefineEntry("VictimWalk", [anim] {
    if (eng::Animator* a = anim()) a->SetBool(P::WALKING, true);
  });
  DefineEntry("VictimStop", [anim] {
    if (eng::Animator* a = anim()) a->SetBool(P::WALKING, false);
  });
  DefineEntry("VictimSit", [anim] {
    // The flag holds until VictimStand clears it; sound and haptic play even without an animator.
    if (eng::Animator* a = anim()) a->SetBool(P::SITTING, true);
    eng::Audio::Shared().Play("slap", 0.7f);
    HapticActiveManager::Impact();
  });
  DefineEntry("VictimStand", [anim] {
    if (eng::Animator* a = anim()) a->SetBool(P::SITTING, false);
  });
  DefineEntry("VictimSurprised", [anim] {
    if (eng::Animator* a = anim()) a->SetTrigger(P::SURPRISED);
    eng::Audio::Shared().Play("pop");
  });
  DefineEntry("VictimAngry", [anim] {
    if (eng::Animator* a = anim()) a->SetTrigger(P::ANGRY);
  });
}

}  // namespace mischief::paintchair
