#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/minigames/pressshortcut/Keycap.h"
#include "game/toolkit/FingerDraggable.h"

namespace mischief::pressshortcut {

// The bot looks at the lit keys, sorts them by their angle round the hand (left to right) and
// drags the free fingers onto them in that order: press on the fingertip, steer it over the key
// (correcting by what it sees each frame), let go, wait for the finger to settle.
class PressShortcutAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  static constexpr float MAX_STEP_PIXELS = 40.0f;
  static constexpr float ON_KEY = 0.04f;
  static constexpr int LIFT_FRAMES = 12;
  static constexpr int GIVE_UP_FRAMES = 240;
  eng::Ref<FingerDraggable> dragged_;
  eng::Ref<Keycap> key_;
  eng::Vec2 pointer_{0.0f};
  int frames_ = 0;
  int cooldown_ = 0;
};

}  // namespace mischief::pressshortcut
