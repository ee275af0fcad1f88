#include "game/minigames/smashhead/SmashHeadAutoplay.h"

#include "engine/scene/Screen.h"
#include "game/minigames/smashhead/SmashHeadGameManager.h"

namespace mischief::smashhead {

void SmashHeadAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  if (gestures_.Step(finger)) return;
  const SmashHeadGameManager* game = SmashHeadGameManager::GetInstance();
  if (!game || !game->IsPlaying() || finger.IsDown()) return;
  if (game->DistanceToMark() >= BOT_WINDOW) return;
  // The middle of the picture, well right of the reward button.
  gestures_.Tap(eng::Vec2(eng::Screen::Width() * 0.6f, eng::Screen::Height() * 0.45f));
  gestures_.Wait(SETTLE_FRAMES);
}

}  // namespace mischief::smashhead
