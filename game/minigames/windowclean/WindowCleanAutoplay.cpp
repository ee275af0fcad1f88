/*
 * Plays the stage through a simulated finger, one press, move or release a step. The sweep's place
 * and direction are kept between steps, and the game's own progress decides when to let go.
 */
#include "game/minigames/windowclean/WindowCleanAutoplay.h"

#include "game/automation/BotGestures.h"
#include "game/minigames/windowclean/WindowCleanGameManager.h"
#include "game/minigames/windowclean/WindowCleanTemplate.h"

namespace mischief::windowclean {

void WindowCleanAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  WindowCleanGameManager* g = WindowCleanGameManager::GetInstance();
  if (!g || !g->cam || !g->cleaner) return;
  if (!g->IsPlaying()) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const eng::Camera& cam = *g->cam;
  const float z = g->cleaner->transform().position().z;
  constexpr float LEFT = GLASS_X + 0.2f, RIGHT = GLASS_X + GLASS_W - 0.2f;
  constexpr float TOP = GLASS_Y + GLASS_H - 0.15f, BOTTOM = GLASS_Y + 0.2f;
  // Between 0.8 and 1 the game is won only by letting go.
  if (g->progress > WindowCleanGameManager::RELEASE_WIN) {
    if (finger.IsDown()) finger.Up(ScreenOf(cam, g->cleaner->transform().position()));
    return;
  }
  if (!finger.IsDown()) {
    const eng::Vec3 at = g->cleaner->transform().position();
    x_ = at.x;
    y_ = TOP;
    finger.Down(ScreenOf(cam, at));
    return;
  }
  x_ += dir_ * STROKE_STEP;
  if (x_ > RIGHT || x_ < LEFT) {
    x_ = x_ > RIGHT ? RIGHT : LEFT;
    dir_ = -dir_;
    y_ -= ROW_STEP;
    // Later passes start 0.025 m below TOP, so their rows fall between those of the first.
    if (y_ < BOTTOM) y_ = TOP - ROW_STEP * 0.5f;
  }
  finger.Move(ScreenOf(cam, eng::Vec3(x_, y_, z)));
}

}  // namespace mischief::windowclean
