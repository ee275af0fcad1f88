/*
 * Turns named sequence signals into animation triggers, sounds and a haptic tap. The names
 * registered in Awake must match the strings the timelines send.
 */
#include "game/minigames/tietobed/TieToBedCast.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/tietobed/TieToBedAnimations.h"
#include "game/minigames/tietobed/TieToBedGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::tietobed {

namespace P = TieToBedParams;

eng::Animator* TieToBedCast::VictimAnim() const {
  // Looked up on each call, since the victim is null until the game manager's Init picks one; a
  // signal without a victim still plays its sound.
  eng::GameObject* v = game ? game->target() : nullptr;
  return v ? v->GetComponentInChildren<eng::Animator>() : nullptr;
}

void TieToBedCast::Awake() {
  DefineEntry("VictimYawn", [this] {
    if (eng::Animator* a = VictimAnim()) a->SetTrigger(P::YAWN);
  });
  DefineEntry("VictimLieDown", [this] {
    if (eng::Animator* a = VictimAnim()) a->SetTrigger(P::LIE_DOWN);
    eng::Audio::Shared().Play("whoosh", 0.6f);
  });
  DefineEntry("VictimWake", [this] {
    if (eng::Animator* a = VictimAnim()) a->SetTrigger(P::STRUGGLE);
    eng::Audio::Shared().Play("slap");
    HapticActiveManager::Impact();
  });
}

}  // namespace mischief::tietobed
