/*
 * Turns named sequence entries into animator triggers. Cue looks up the manager's victimAnimator
 * at each call, so it follows whichever victim Init chose and does nothing before that.
 */
#include "game/minigames/prankcoffee/PrankCoffeeCast.h"

#include "game/content/CharacterAnimations.h"
#include "game/minigames/prankcoffee/PrankCoffeeGameManager.h"

namespace mischief::prankcoffee {

void PrankCoffeeCast::Awake() {
  DefineEntry("VictimShock", [this] { Cue(CharacterParams::SURPRISED); });
  DefineEntry("VictimAngry", [this] { Cue(CharacterParams::ANGRY); });
  DefineEntry("VictimLaugh", [this] { Cue(CharacterParams::LAUGH); });
}

void PrankCoffeeCast::Start() {
  if (!game) return;
  // Seats every victim, not just the chosen one, so it need not wait for Init.
  for (const auto& v : game->victims)
    if (v)
      if (auto* a = v->gameObject().GetComponent<eng::Animator>())
        a->SetBool(CharacterParams::SITTING, true);
}

void PrankCoffeeCast::Cue(const char* trigger) {
  if (game && game->victimAnimator) game->victimAnimator->SetTrigger(trigger);
}

}  // namespace mischief::prankcoffee
