#include "engine/platform/FramePacer.h"

#include <thread>

namespace eng {

void FramePacer::SetRate(double framesPerSecond) {
  rate_ = framesPerSecond > 0.0 ? framesPerSecond : 0.0;
}

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point now) {
  if (rate_ <= 0.0) return now;  // unlimited
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_));
  if (!started_ || due_ + period < now) {
    started_ = true;
    due_ = now;
  } else {
    due_ += period;
  }
  return due_;
}

void FramePacer::Wait() {
#ifdef __EMSCRIPTEN__
  // The browser's animation frames pace the loop; a sleep there would only spin the page's thread.
  return;
#else
  const Clock::time_point now = Clock::now();
  const Clock::time_point due = NextDue(now);
  if (due > now) std::this_thread::sleep_until(due);
#endif
}

}  // namespace eng
