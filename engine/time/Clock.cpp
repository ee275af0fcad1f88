/*
 * Turns each frame's fixed or measured time into scaled and unscaled steps and totals; paused
 * frames are still counted.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace eng {

void Clock::Advance(double realSeconds) {
  double dt = mode == Mode::Fixed ? fixedFrameTime : std::clamp(realSeconds, 0.0, MAX_FRAME_TIME);
  if (paused_) dt = 0.0;
  unscaledDelta_ = dt;
  deltaTime_ = dt * std::max(0.0, timeScale);
  unscaledTime_ += unscaledDelta_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace eng
