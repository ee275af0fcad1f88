/*
 * Keeps the bot's finger down at one fixed point until the game has a result or is gone, then
 * lifts it once. One hold lasts for all stacks, because Cutter starts play whenever it finds the
 * finger held in Prepare.
 */
#include "game/minigames/destroypaidbills/DestroyPaidBillsAutoplay.h"

#include "engine/scene/Screen.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsGameManger.h"

namespace mischief::destroypaidbills {

void DestroyPaidBillsAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  DestroyPaidBillsGameManger* game = DestroyPaidBillsGameManger::GetInstance();
  const eng::Vec2 middle(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.55f);
  if (!game || game->HasResult()) {
    if (finger.IsDown()) finger.Up(middle);
    return;
  }
  if (!finger.IsDown()) finger.Down(middle);
}

}  // namespace mischief::destroypaidbills
