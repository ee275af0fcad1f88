/*
 * Plays the stage through one simulated pointer, one small decision per Step. A drag in progress
 * is steered until the fingertip is over its key or time runs out; then the pointer lifts and a
 * short cooldown runs. With no drag, it picks the leftmost lit key that no finger holds, pairs it
 * with a free finger and presses down on that finger. dragged_, key_, pointer_ and frames_ carry
 * the drag from one Step to the next.
 */
#include "game/minigames/pressshortcut/PressShortcutAutoplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/minigames/pressshortcut/PressShortcutManager.h"
#include "game/toolkit/FingerDragger.h"

namespace mischief::pressshortcut {
namespace {
constexpr int SETTLE_FRAMES = 8;

eng::Vec2 ScreenOf(const eng::Camera& cam, eng::Vec3 p) {
  const eng::Vec3 s = cam.WorldToScreenPoint(p);
  return {s.x, s.y};
}
// Puts both ends of a move at one height, so the difference on screen comes from x and z alone and
// not from perspective on unequal heights.
eng::Vec3 OnDragPlane(eng::Vec3 p) {
  return {p.x, 1.0f, p.z};
}

bool HeldBy(const Keycap& key, const std::vector<eng::Ref<FingerDraggable>>& fingers) {
  for (const auto& f : fingers)
    if (f && f->currentPressedKey.Get() == &key) return true;
  return false;
}
}  // namespace

void PressShortcutAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PressShortcutManager* game = PressShortcutManager::GetInstance();
  HandController* hand = game ? game->handController.Get() : nullptr;
  if (!game || !hand || !game->mainCam || !game->BaseGameManager::IsPlaying()) {
    if (finger.IsDown()) finger.Up(pointer_);
    dragged_.Reset();
    return;
  }
  const eng::Camera& cam = *game->mainCam;

  // Steering a finger over its key.
  if (dragged_ && key_ && finger.IsDown()) {
    ++frames_;
    // Holds the pointer still for the first 11 steps after the press; steering starts on the
    // twelfth.
    if (frames_ < LIFT_FRAMES) return;
    const eng::Vec3 at = dragged_->transform().position();
    const eng::Vec3 to = key_->transform().position();
    const eng::Vec2 miss(to.x - at.x, to.z - at.z);
    if (glm::length(miss) < ON_KEY || frames_ > GIVE_UP_FRAMES) {
      finger.Up(pointer_);
      dragged_.Reset();
      cooldown_ = SETTLE_FRAMES;
      return;
    }
    eng::Vec2 step = ScreenOf(cam, OnDragPlane(to)) - ScreenOf(cam, OnDragPlane(at));
    const float len = glm::length(step);
    // Shortens a long step but keeps its direction: 100 pixels becomes 40.
    if (len > MAX_STEP_PIXELS) step *= MAX_STEP_PIXELS / len;
    pointer_ += step;
    finger.Move(pointer_);
    return;
  }
  // Still down, but the finger or key is gone: let go and choose afresh on a later step.
  if (finger.IsDown()) {
    finger.Up(pointer_);
    return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  FingerDragger* dragger = game->gameObject().GetComponentInChildren<FingerDragger>();
  if (dragger && dragger->isLock) return;

  // The lit keys no finger holds, left to right round the hand; the fingers not on a lit key.
  const eng::Vec3 palm = hand->transform().position();
  // A shortcut that names a key twice lists it twice in targetKeycaps, so repeats are dropped
  // here.
  std::vector<Keycap*> keys;
  for (const auto& k : game->targetKeycaps)
    if (k && !HeldBy(*k, hand->fingers) &&
        std::find(keys.begin(), keys.end(), k.Get()) == keys.end())
      keys.push_back(k.Get());
  // The angle is 0 straight ahead along +z and negative to the left, so ascending order runs left
  // to right.
  std::sort(keys.begin(), keys.end(), [&palm](const Keycap* a, const Keycap* b) {
    const eng::Vec3 pa = a->transform().position() - palm, pb = b->transform().position() - palm;
    return std::atan2(pa.x, pa.z) < std::atan2(pb.x, pb.z);
  });
  std::vector<FingerDraggable*> free;
  for (const auto& f : hand->fingers)
    if (f && f->isDraggable && f->enabled() &&
        !(f->currentPressedKey && f->currentPressedKey->isTarget))
      free.push_back(f.Get());
  if (keys.empty() || free.empty()) return;
  // Keys and fingers pair up in order, so no finger has to pass its neighbour: the leftmost
  // key takes the free finger nearest it in the fan that still leaves one finger to its right
  // for each key left.
  const eng::Vec3 kp = keys[0]->transform().position() - palm;
  const float keyAngle = std::atan2(kp.x, kp.z);
  size_t best = 0;
  float bestGap = 1e9f;
  // With 2 keys and 4 free fingers, i runs from 0 to 2, keeping finger 3 for the second key. With
  // fewer fingers than keys the loop does not run and the first free finger is used.
  for (size_t i = 0; i + keys.size() <= free.size(); ++i) {
    const eng::Vec3 fp = free[i]->originPos - palm;
    const float gap = std::abs(std::atan2(fp.x, fp.z) - keyAngle);
    if (gap < bestGap) bestGap = gap, best = i;
  }
  dragged_ = eng::Ref<FingerDraggable>(free[best]);
  key_ = eng::Ref<Keycap>(keys[0]);
  pointer_ = ScreenOf(cam, dragged_->transform().position());
  finger.Down(pointer_);
  frames_ = 0;
}

}  // namespace mischief::pressshortcut
