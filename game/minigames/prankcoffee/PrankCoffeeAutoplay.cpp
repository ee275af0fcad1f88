#include "game/minigames/prankcoffee/PrankCoffeeAutoplay.h"

#include "engine/ui/UiSystem.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/prankcoffee/PrankCoffeeGameManager.h"

namespace mischief::prankcoffee {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;  // the menu's buttons pop in over half a second
}

void PrankCoffeeAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  PrankCoffeeGameManager* g = PrankCoffeeGameManager::GetInstance();
  if (!g || !g->IsPlaying() || g->currentBottle) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  DefaultSelectMenuGameUI* menu = g->gameUI.Get();
  if (!menu || !Shown(menu->buttonRoot.Get())) return;
  // The bottle a player would pick: the one that looks like the prank (or, to lose, any other).
  size_t pick = menu->selectableElementList.size();
  for (size_t i = 0; i < g->prankBottles.size() && i < menu->selectableElementList.size(); ++i)
    if (g->prankBottles[i] && g->prankBottles[i]->isPrankLiquid != lose_) {
      pick = i;
      break;
    }
  if (pick >= menu->selectableElementList.size()) return;
  ButtonElement* button = menu->selectableElementList[pick].Get();
  if (!button || !Shown(&button->gameObject())) return;
  if (button->transform().localScale().x < 0.99f) {
    wait_ = BUTTON_SETTLE_FRAMES;
    return;
  }
  world.System<eng::UiSystem>().UpdateLayout();
  if (auto at = UiCenter(button->gameObject())) finger.Tap(*at);
  wait_ = 30;
}

}  // namespace mischief::prankcoffee
