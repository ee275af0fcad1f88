/*
 * Builds gestures as a queue of finger events and plays them back one per Step call. The builders
 * only append to the queue, so nothing touches the finger until Step runs. A queued release
 * carries no position: Step and Cancel lift the finger at `last_`, the point of the latest press
 * or move played.
 */
#include "game/automation/BotGestures.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mischief {

eng::Vec2 ScreenOf(const eng::Camera& cam, const eng::Vec3& world) {
  const eng::Vec3 s = cam.WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::vector<eng::Vec2> ScreenPath(const eng::Camera& cam, const std::vector<eng::Vec3>& world) {
  std::vector<eng::Vec2> out;
  out.reserve(world.size());
  for (const eng::Vec3& p : world) out.push_back(ScreenOf(cam, p));
  return out;
}

std::optional<eng::Vec2> UiCenter(const eng::GameObject& ui) {
  const auto* rect = ui.GetComponent<eng::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->ScreenCenter();
}

bool Shown(const eng::GameObject* go) {
  return go && go->activeInHierarchy();
}

void PressOrMove(AutoplayFinger& finger, eng::Vec2 at) {
  if (finger.IsDown())
    finger.Move(at);
  else
    finger.Down(at);
}

void BotGestures::Tap(eng::Vec2 at) {
  Press(at);
  Release();
}

void BotGestures::Drag(eng::Vec2 from, eng::Vec2 to, int moves) {
  Press(from);
  // With no moves the finger would never reach `to` and would be released at `from`. From x 0 to
  // 80 in 8 moves it visits 10, 20 and so on up to 80.
  moves = std::max(1, moves);
  for (int i = 1; i <= moves; ++i)
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
  Release();
}

void BotGestures::Path(const std::vector<eng::Vec2>& points, float pixelsPerFrame, bool hold) {
  if (points.empty()) return;
  Press(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const eng::Vec2 a = points[i - 1], b = points[i];
    // A 50 pixel segment at 24 a frame gives ceil(2.08) = 3 equal moves. A repeated point still
    // costs one move, and the 1e-3 floor keeps a zero or negative speed from breaking the
    // division.
    const int steps = std::max(
        1, static_cast<int>(std::ceil(glm::length(b - a) / std::max(pixelsPerFrame, 1e-3f))));
    for (int s = 1; s <= steps; ++s)
      Move(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)));
  }
  if (!hold) Release();
}

void BotGestures::Press(eng::Vec2 at) {
  queue_.push_back({Kind::Down, at});
}

void BotGestures::Move(eng::Vec2 at) {
  queue_.push_back({Kind::Move, at});
}

void BotGestures::Release() {
  queue_.push_back({Kind::Up});
}

void BotGestures::Wait(int frames) {
  if (frames > 0) queue_.push_back({Kind::Wait, eng::Vec2(0.0f), frames});
}

bool BotGestures::Step(AutoplayFinger& finger) {
  if (queue_.empty()) return false;
  Event& e = queue_.front();
  switch (e.kind) {
    case Kind::Down:
      finger.Down(last_ = e.at);
      break;
    case Kind::Move:
      finger.Move(last_ = e.at);
      break;
    case Kind::Up:
      // The finger may already have been lifted outside this queue; the release then does nothing
      // but still uses its frame.
      if (finger.IsDown()) finger.Up(last_);
      break;
    case Kind::Wait:
      // The wait stays at the front while it counts down: a wait of 3 fills three Steps and is
      // popped on the third.
      if (--e.frames > 0) return true;
      break;
  }
  queue_.pop_front();
  return true;
}

void BotGestures::Cancel(AutoplayFinger& finger) {
  queue_.clear();
  if (finger.IsDown()) finger.Up(last_);
}

}  // namespace mischief
