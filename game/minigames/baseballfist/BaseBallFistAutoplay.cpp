/*
 * Plays the duel through the screen: it looks up the rival's next hand, works out the one that
 * beats it, finds that hand's menu button by name and queues a tap on its centre. Queued gestures
 * run to their end before a new choice is made, and a step that finds the game or the button not
 * ready simply leaves the decision to a later one.
 */
#include "game/minigames/baseballfist/BaseBallFistAutoplay.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ItemRow.h"
#include "game/minigames/baseballfist/BaseBallFistGameManager.h"

namespace mischief::baseballfist {

namespace {
BaseBallFistItemType Beating(BaseBallFistItemType rival) {
  switch (rival) {
    case BaseBallFistItemType::Rock:
      return BaseBallFistItemType::Paper;
    case BaseBallFistItemType::Paper:
      return BaseBallFistItemType::Scissor;
    case BaseBallFistItemType::Scissor:
      return BaseBallFistItemType::Rock;
  }
  return BaseBallFistItemType::Rock;
}
}  // namespace

void BaseBallFistAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  // A gesture under way owns the finger, so nothing else is decided in this step.
  if (gestures_.Step(finger)) return;
  const BaseBallFistGameManager* game = BaseBallFistGameManager::GetInstance();
  if (!game || !game->IsPlaying() || finger.IsDown() || !game->gameUI) return;
  const eng::GameObject* row = game->gameUI->buttonRoot.Get();
  if (!Shown(row)) return;
  const size_t pick = static_cast<size_t>(Beating(game->NextRivalMove()));
  if (pick >= game->items.size() || !game->items[pick]) return;
  const std::string name = ItemRow::ButtonName(*game->items[pick]);
  // The button's centre is read below, so the layout has to be current first.
  world.System<eng::UiSystem>().UpdateLayout();
  for (const auto& b : game->gameUI->selectableElementList) {
    if (!b || b->gameObject().name != name || !Shown(&b->gameObject())) continue;
    if (b->transform().localScale().x < 0.9f) return;  // still popping up
    if (const auto at = UiCenter(b->gameObject())) {
      gestures_.Tap(*at);
      // The pause follows the tap, giving the menu time to react before the next hand is chosen.
      gestures_.Wait(SETTLE_FRAMES);
    }
    return;
  }
}

}  // namespace mischief::baseballfist
