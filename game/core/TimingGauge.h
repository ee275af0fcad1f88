#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "game/toolkit/TimerView.h"

namespace mischief {

// What the timing gauge says: the word on its dial and the tap hint's line.
struct TimingGaugeTexts {
  std::string canvas = "TimingGaugeCanvas";  // the canvas object's name
  std::string label = "SLAP!";
  std::string hint = "TAP TO SLAP!";
};

// The action pranks' timing gauge, a dial with a swinging needle (a TimerView) near the top of
// the screen, and the tap hint (a breathing ring over the line) over the lower play field, on
// one canvas under `parent`. Neither takes touches: a tap anywhere reaches the level loop's
// touch area.
struct TimingGaugeUi {
  TimerView* timer = nullptr;
  eng::GameObject* tutorial = nullptr;
};
TimingGaugeUi BuildTimingGauge(eng::Transform& parent, const TimingGaugeTexts& texts = {});

}  // namespace mischief
