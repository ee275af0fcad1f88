/*
 * Plays the chair-painting game with a simulated finger: it taps the second colour button once if
 * there is one, then drags along a fixed sweep of the seat, one path point per Step. wait_ holds
 * back steps while the buttons settle, and outside play the finger is lifted.
 */
#include "game/minigames/paintchair/PaintChairAutoplay.h"

#include "engine/scene/Camera.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"

namespace mischief::paintchair {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;  // the colour buttons pop in over half a second
constexpr int STEPS_PER_CELL = 4;
}  // namespace

std::vector<eng::Vec2> PaintChairAutoplay::SweepPath() {
  constexpr int CELLS = 5;
  constexpr int ROWS[] = {0, 2, 4, 1, 3};
  std::vector<eng::Vec2> cells;
  bool forward = true;
  // Rows alternate in direction, so each starts in the column where the last one ended; the first
  // point is uv (0.1, 0.1). The 24 gaps between 25 cells give 24 * 4 + 1 = 97 points.
  for (int row : ROWS) {
    for (int k = 0; k < CELLS; ++k) {
      const int col = forward ? k : CELLS - 1 - k;
      cells.emplace_back((col + 0.5f) / CELLS, (row + 0.5f) / CELLS);
    }
    forward = !forward;
  }
  std::vector<eng::Vec2> path;
  for (size_t i = 0; i + 1 < cells.size(); ++i)
    for (int s = 0; s < STEPS_PER_CELL; ++s)
      path.push_back(glm::mix(cells[i], cells[i + 1], static_cast<float>(s) / STEPS_PER_CELL));
  path.push_back(cells.back());
  return path;
}

void PaintChairAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PaintChairGameManager* g = PaintChairGameManager::GetInstance();
  if (!g) return;
  if (!g->IsPlaying()) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  PaintChairUI* ui = g->inGameUI.Get();
  if (!colourChosen_ && ui && ui->selectableElementList.size() > 1) {
    PaintColorButtonElement* second = ui->selectableElementList[1].Get();
    if (second && Shown(&second->gameObject())) {
      // Still growing, so look again after the wait instead of tapping now.
      if (second->transform().localScale().x < 0.99f) {
        wait_ = BUTTON_SETTLE_FRAMES;
        return;
      }
      if (auto at = UiCenter(second->gameObject())) finger.Tap(*at);
      colourChosen_ = true;
      wait_ = 10;
      return;
    }
  }
  colourChosen_ = true;
  const PaintChairTarget* target = g->_target.Get();
  const eng::Camera* cam = g->painter ? g->painter->cam.Get() : nullptr;
  if (!target || !cam) return;
  if (path_.empty()) path_ = SweepPath();
  // The modulo starts the sweep over once it ends.
  PressOrMove(finger, ScreenOf(*cam, target->SeatPoint(path_[index_ % path_.size()])));
  ++index_;
}

}  // namespace mischief::paintchair
