/*
 * Defines six named entries in Awake. Each looks up its actor when it fires, so a victim chosen
 * after Awake is still found. An unset actor or effect is skipped, but the sounds in VictimFall
 * and Boom play regardless.
 */
#include "game/minigames/dighole/DigHoleCast.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/content/CharacterAnimations.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::dighole {

eng::Animator* DigHoleCast::VictimAnim() const {
  // Null until the manager has chosen a victim, so callers test the result.
  const DigHoleGameManager* g = game.Get();
  eng::GameObject* v = g ? g->victim() : nullptr;
  return v ? v->GetComponentInChildren<eng::Animator>() : nullptr;
}

void DigHoleCast::Awake() {
  namespace P = CharacterParams;
  DefineEntry("BoyWave", [this] {
    if (boyAnim) boyAnim->SetTrigger(P::WAVE);
  });
  DefineEntry("BoyLaugh", [this] {
    if (boyAnim) boyAnim->SetTrigger(P::LAUGH);
  });
  DefineEntry("VictimWalk", [this] {
    if (eng::Animator* a = VictimAnim()) a->SetBool(P::WALKING, true);
  });
  DefineEntry("VictimFall", [this] {
    if (eng::Animator* a = VictimAnim()) {
      // The walking flag stays set until it is cleared, so the fall has to end what VictimWalk
      // began.
      a->SetBool(P::WALKING, false);
      a->SetTrigger(P::SURPRISED);
    }
    eng::Audio::Shared().Play("fall");
  });
  DefineEntry("VictimAngry", [this] {
    if (eng::Animator* a = VictimAnim()) a->SetTrigger(P::ANGRY);
  });
  DefineEntry("Boom", [this] {
    if (boomEffect) boomEffect->Play();
    if (boomSmoke) boomSmoke->Play();
    eng::Audio::Shared().Play("boom");
    HapticActiveManager::Impact();
  });
}

}  // namespace mischief::dighole
