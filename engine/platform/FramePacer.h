#pragma once
#include <chrono>

namespace eng {

// Holds a loop to a target frame rate where the display's vsync does not (vsync off, a virtual
// X server, a driver that ignores the swap interval): without it a still screen is redrawn as
// fast as the machine goes and keeps cores busy. Where vsync holds the loop already, the frames
// are never early and the pacer never sleeps.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  void SetRate(double framesPerSecond);
  double rate() const { return rate_; }

  // When the next frame may start, the previous one having started at the last due time. A loop
  // that fell behind starts its schedule afresh from `now` rather than rushing to catch up.
  Clock::time_point NextDue(Clock::time_point now);
  // Sleeps until NextDue(now).
  void Wait();

 private:
  double rate_ = 60.0;
  Clock::time_point due_{};
  bool started_ = false;
};

}  // namespace eng
