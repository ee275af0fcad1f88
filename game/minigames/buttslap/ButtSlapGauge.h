#pragma once
#include "engine/scene/GameObject.h"
#include "game/toolkit/TimerView.h"

namespace mischief::buttslap {

// The timing gauge, a dial with a swinging needle near the top of the screen, and the tap
// hint over the lower play field, on one canvas under `parent`. Neither takes touches: a tap
// anywhere reaches the level loop's touch area.
struct GaugeUi {
  TimerView* timer = nullptr;
  eng::GameObject* tutorial = nullptr;
};
GaugeUi BuildGaugeUi(eng::Transform& parent);

}  // namespace mischief::buttslap
