#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/toolkit/FingerDraggable.h"

namespace mischief::pressshortcut {

// The hand over the keyboard: its fingers, left to right.
class HandController final : public eng::Component {
 public:
  std::vector<eng::Ref<FingerDraggable>> fingers;

  // The first n fingers can be dragged and are shown; the others are put away.
  void SetUpNumberOfFinger(int n);
  // Each finger takes its place as home, bounded by its neighbours about the hand.
  void SetInintialFingerPos();
  void BackToInintialFingerPos();
  void DisableFingers();
};

}  // namespace mischief::pressshortcut
