/*
 * Turns the tool's position and the pointer's state into outlines that cut the fog, and also cuts
 * one fixed round hole. Each frame Update maps the button to a phase; Touch stores the phase, the
 * points and the outline, then hands itself to ExecuteClip. The fog asks back through the IClip
 * methods, which answer from that stored state, so it must be complete before the cut. Update does
 * nothing until Run has been called and the game is playing.
 */
#include "game/minigames/windowclean/RuntimeCircleClipperWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/BaseGameManager.h"

namespace mischief::windowclean {

namespace {
constexpr float DEG = 57.29577951f;
// Only y is divided by flatten: with r 0.6 and flatten 5 the outline reaches 0.6 m sideways but
// 0.12 m up and down.
eng::Vec2 OnCircle(eng::Vec2 c, float r, float degrees, float flatten) {
  return eng::Vec2(c.x + r * std::cos(degrees / DEG), c.y + r * std::sin(degrees / DEG) / flatten);
}
}  // namespace

void RuntimeCircleClipperWindow::Awake() {
  radius = diameter * 0.5f;
}

eng::Vec2 RuntimeCircleClipperWindow::Here() const {
  return terrain ? terrain->ToTerrain(transform().position())
                 : eng::Vec2(transform().position().x, transform().position().y);
}

// A repeated call returns at once, so later presses leave the points alone. Setting isBegin lets a
// held pointer cut from here even when Update did not see the press.
void RuntimeCircleClipperWindow::Run() {
  if (isRunning) return;
  isRunning = true;
  currentTouchPoint = previousTouchPoint = Here();
  isBegin = true;
}

std::vector<IntPoint> RuntimeCircleClipperWindow::FlattenedCircle(eng::Vec2 c) const {
  std::vector<IntPoint> out;
  const float n = static_cast<float>(segmentCount);
  for (int i = 0; i < segmentCount; ++i)
    out.push_back(
        ToIntPoint(OnCircle(c, radius, -360.0f / n * static_cast<float>(i) - 90.0f, FLATTEN)));
  return out;
}

std::vector<IntPoint> RuntimeCircleClipperWindow::FlattenedCapsule(eng::Vec2 from, eng::Vec2 to) {
  touchLine = TouchLineOverlapCheck(from, to);
  std::vector<IntPoint> out;
  const int n = segmentCount, h = segmentCount / 2;
  const float step = 360.0f / static_cast<float>(n);
  // For a level stroke to the right the angle is 0: this loop runs from 270 to 90 degrees round
  // the back of from, and the next from 90 to -90 round the front of to. An odd segmentCount would
  // make the two halves uneven.
  for (int j = 0; j <= h; ++j)
    out.push_back(ToIntPoint(
        OnCircle(from, radius, touchLine.angle + 270.0f - step * static_cast<float>(j), FLATTEN)));
  for (int i = h; i <= n; ++i)
    out.push_back(ToIntPoint(
        OnCircle(to, radius, touchLine.angle + 270.0f - step * static_cast<float>(i), FLATTEN)));
  return out;
}

void RuntimeCircleClipperWindow::Touch(TouchPhase phase) {
  touchPhase = phase;
  CloudyWindow* fog = terrain.Get();
  if (phase == TouchPhase::Began) {
    currentTouchPoint = Here();
    vertices = FlattenedCircle(currentTouchPoint);
    if (fog) fog->ExecuteClip(*this);
    isBegin = true;
    previousTouchPoint = currentTouchPoint;
  } else if (phase == TouchPhase::Moved && isBegin) {
    currentTouchPoint = Here();
    const eng::Vec2 d = currentTouchPoint - previousTouchPoint;
    // previousTouchPoint stays put on a short move, so slow motion adds up: at 0.04 m a frame the
    // third frame, at 0.12 m, cuts.
    if (std::sqrt(d.x * d.x + d.y * d.y) <= touchMoveDistance) return;
    vertices = FlattenedCapsule(previousTouchPoint, currentTouchPoint);
    if (fog) fog->ExecuteClip(*this);
    previousTouchPoint = currentTouchPoint;
  }
}

void RuntimeCircleClipperWindow::Update() {
  const BaseGameManager* game = BaseGameManager::Instance();
  if (!isRunning || !game || !game->IsPlaying()) return;
  // A tap on a button (an obstacle's) is not a wipe.
  if (auto* events = world().FindSystem<eng::EventSystem>())
    if (events->currentSelectedGameObject()) {
      touchPhase = TouchPhase::None;
      return;
    }
  const eng::Input& input = world().System<eng::Input>();
  if (input.GetMouseButtonDown(0))
    Touch(TouchPhase::Began);
  else if (input.GetMouseButton(0))
    Touch(TouchPhase::Moved);
  else
    touchPhase = TouchPhase::None;
}

// A press with radius 0.6 and a block of 0.1 reaches 0.1 + 0.017 = 0.117 m along each axis, while
// a stroke uses the whole radius across its line.
bool RuntimeCircleClipperWindow::CheckBlockOverlapping(eng::Vec2 p, float size) const {
  if (touchPhase == TouchPhase::Moved)
    return touchLine.Distance(p) - radius - size / touchLine.dividend < 0.0f;
  if (touchPhase == TouchPhase::Began)
    return std::abs(currentTouchPoint.x - p.x) - radius / BEGAN_SHARE - size / BEGAN_SHARE < 0 &&
           std::abs(currentTouchPoint.y - p.y) - radius / BEGAN_SHARE - size / BEGAN_SHARE < 0;
  return false;
}

ClipBounds RuntimeCircleClipperWindow::GetBounds() const {
  if (touchPhase == TouchPhase::Moved)
    return {std::min(previousTouchPoint.x, currentTouchPoint.x) - radius,
            std::min(previousTouchPoint.y, currentTouchPoint.y) - radius,
            std::max(previousTouchPoint.x, currentTouchPoint.x) + radius,
            std::max(previousTouchPoint.y, currentTouchPoint.y) + radius};
  if (touchPhase == TouchPhase::Began)
    return {currentTouchPoint.x - radius, currentTouchPoint.y - radius,
            currentTouchPoint.x + radius, currentTouchPoint.y + radius};
  return {};
}

// The position is read once, before the cut, so moving the object later does not move the hole.
void WindowCircleClipper::InitCircleClipper() {
  const eng::Vec3 p = transform().position();
  clipPosition = terrain ? terrain->ToTerrain(p) : eng::Vec2(p.x, p.y);
  if (terrain) terrain->ExecuteClip(*this);
}

std::vector<IntPoint> WindowCircleClipper::GetVertices() const {
  std::vector<IntPoint> out;
  const float n = static_cast<float>(segmentCount);
  for (int i = 0; i < segmentCount; ++i)
    out.push_back(
        ToIntPoint(OnCircle(clipPosition, radius, -360.0f / n * static_cast<float>(i) - 90.0f, 1)));
  return out;
}

bool WindowCircleClipper::CheckBlockOverlapping(eng::Vec2 p, float size) const {
  return std::abs(clipPosition.x - p.x) - radius - size / 2 < 0 &&
         std::abs(clipPosition.y - p.y) - radius - size / 2 < 0;
}

ClipBounds WindowCircleClipper::GetBounds() const {
  return {clipPosition.x - radius, clipPosition.y - radius, clipPosition.x + radius,
          clipPosition.y + radius};
}

}  // namespace mischief::windowclean
