/*
 * Plays the level's stored solution one tap at a time, looking for the next pin only when the
 * queued gestures have run out.
 */
#include "game/minigames/pullthepin/PullThePinAutoplay.h"

#include "game/minigames/pullthepin/PullThePinGameManager.h"

namespace mischief::pullthepin {

void PullThePinAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PullThePinGameManager* game = PullThePinGameManager::GetInstance();
  if (!game || !game->level) return;
  // A different manager means a new stage, so the solution restarts from its first pin and
  // leftover gestures are dropped.
  if (game_.Get() != game) {
    game_ = game;
    next_ = 0;
    playing_ = false;
    gestures_.Cancel(finger);
  }
  const eng::Camera* cam = game->_camera.Get();
  if (!game->IsPlaying() || !cam) {
    gestures_.Cancel(finger);
    return;
  }
  if (!playing_) {
    playing_ = true;
    gestures_.Wait(FIRST_TAP_FRAMES);
  }
  if (gestures_.Step(finger)) return;
  const std::vector<int>& order = game->level->solution;
  if (next_ >= order.size()) return;
  const size_t pin = static_cast<size_t>(order[next_]);
  if (pin >= game->pinList.size() || !game->pinList[pin]) return;
  const PinView& view = *game->pinList[pin];
  // A locked pin ignores Move, so next_ stays put and the same pin is tried on a later step.
  if (view.IsLocked()) return;
  ++next_;
  gestures_.Tap(ScreenOf(*cam, view.transform().position()));
  gestures_.Wait(SOLUTION_GAP_FRAMES - 2);
}

}  // namespace mischief::pullthepin
