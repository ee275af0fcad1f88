/*
 * Replays the level's stored swipes against a frame counter that runs only during play. A due
 * swipe is projected to the screen and queued as a drag, which gestures_ then carries out frame by
 * frame.
 */
#include "game/minigames/cuttheboard/CutTheBoardAutoplay.h"

#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"

namespace mischief::cuttheboard {

void CutTheBoardAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  CutTheBoardGameManager* game = CutTheBoardGameManager::GetInstance();
  if (!game || !game->level) return;
  // A new stage starts the swipes over and drops any drag left from the last one.
  if (game_.Get() != game) {
    game_ = game;
    gestures_.Cancel(finger);
    frame_ = 0;
    next_ = 0;
  }
  if (!game->IsPlaying() || !game->_camera) {
    if (frame_ > 0) gestures_.Cancel(finger);
    return;
  }
  // Frame 0 is the first frame of play, as the stored swipes count.
  const auto& swipes = game->level->swipes;
  // At most one swipe starts per frame; a second one due at the same frame follows in the next.
  if (next_ < swipes.size() && swipes[next_].frame <= frame_) {
    const CutSwipe& s = swipes[next_++];
    const eng::Camera& cam = *game->_camera;
    gestures_.Drag(ScreenOf(cam, eng::Vec3(s.from, 0.0f)), ScreenOf(cam, eng::Vec3(s.to, 0.0f)),
                   SWIPE_MOVES);
  }
  ++frame_;
  gestures_.Step(finger);
}

}  // namespace mischief::cuttheboard
