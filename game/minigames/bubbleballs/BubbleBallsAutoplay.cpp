#include "game/minigames/bubbleballs/BubbleBallsAutoplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Screen.h"
#include "game/minigames/bubbleballs/Bubble.h"
#include "game/minigames/bubbleballs/BubbleBallsGameManager.h"

namespace mischief::bubbleballs {

namespace {
// In view and clear of the HUD at the top and the counter and banner at the bottom.
bool InPlayView(eng::Vec2 p) {
  const float w = static_cast<float>(eng::Screen::Width());
  const float h = static_cast<float>(eng::Screen::Height());
  return p.x > 0.02f * w && p.x < 0.98f * w && p.y > 0.2f * h && p.y < 0.78f * h;
}
}  // namespace

void BubbleBallsAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  BubbleBallsGameManager* game = BubbleBallsGameManager::GetInstance();
  if (!game) return;
  if (game_.Get() != game) {
    game_ = game;
    playing_ = false;
    gestures_.Cancel(finger);
  }
  const eng::Camera* cam = game->_followingCamera ? game->_followingCamera->_camera.Get() : nullptr;
  if (!game->IsPlaying() || !cam) {
    gestures_.Cancel(finger);
    return;
  }
  if (!playing_) {
    playing_ = true;
    gestures_.Wait(FIRST_FRAMES);
  }
  if (gestures_.Step(finger)) return;
  const Bubble* top = nullptr;
  for (const Bubble* b : game->gameObject().GetComponentsInChildren<Bubble>()) {
    if (b->IsPopped() || !InPlayView(ScreenOf(*cam, b->transform().position()))) continue;
    if (!top || b->transform().position().y > top->transform().position().y) top = b;
  }
  if (!top) return;
  // One stroke along the whole row of the highest bubble, left to right, before what it frees
  // pulls the camera down past the rest of the row.
  const float y = top->transform().position().y;
  std::vector<eng::Vec3> row;
  for (const Bubble* b : game->gameObject().GetComponentsInChildren<Bubble>()) {
    const eng::Vec3 p = b->transform().position();
    if (!b->IsPopped() && std::abs(p.y - y) < ROW_SPAN) row.push_back(p);
  }
  std::sort(row.begin(), row.end(),
            [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; });
  const eng::Vec3 side(0.2f, 0, 0);
  row.insert(row.begin(), row.front() - side);
  row.push_back(row.back() + side);
  gestures_.Path(ScreenPath(*cam, row));
  gestures_.Wait(GAP_FRAMES);
}

}  // namespace mischief::bubbleballs
