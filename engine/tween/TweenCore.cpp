/*
 * Maps a time on one timeline to a loop and a position in it, and fires the callbacks in order.
 * The per-frame step, sequences and CompleteNow all go through Goto, where OnStart runs before the
 * first Render. A callback may kill the tween, so killed is tested again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

double TweenCore::FullDuration() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(loops, 1);
}

void TweenCore::Goto(double time) {
  elapsed = time;
  double active = time - delay;
  if (active < 0.0) {
    if (!started) return;
    active = 0.0;  // a sequence went back before this tween: show its start
  }
  if (!started) {
    started = true;
    OnStart();
    if (onStart) onStart();
    if (killed) return;
  }
  int count = std::max(loops, 1);
  int index = 0;
  double local = 0.0;
  bool done = false;
  if (duration <= 0.0) {
    index = Infinite() ? 0 : count - 1;
    done = !Infinite();
  } else if (!Infinite() && active + EPSILON >= duration * count) {
    index = count - 1;
    local = duration;
    done = true;
  } else {
    // With 3 loops of 1 s, an active time of 0.999995 already counts as loop 1, and the clamp
    // lifts its local time of -0.000005 to 0.
    index = static_cast<int>(std::floor((active + EPSILON) / duration));
    local = std::clamp(active - index * duration, 0.0, duration);
  }
  Render(index, local);
  loop_ = index;
  if (onUpdate && !killed) onUpdate();
  if (done && !completed && !killed) {
    completed = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::CompleteNow() {
  if (!Active() || completed) return;
  double end = Infinite() ? delay + duration * (loop_ + 1) : FullDuration();
  Goto(end);
  // Goto leaves completed unset on an endless tween, so that case is finished here.
  if (!completed && !killed) {
    completed = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::KillNow() {
  if (killed) return;
  killed = true;
  auto fn = std::move(onKill);
  onKill = nullptr;
  if (fn) fn();
}

}  // namespace eng
