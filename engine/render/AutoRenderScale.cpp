/*
 * Turns frame times into a render scale. Note fills a window of times, then weighs its median
 * against the budget. After a change it ignores some frames, so a window never mixes times from
 * two scales.
 */
#include "engine/render/AutoRenderScale.h"

#include <algorithm>
#include <cmath>

namespace eng {

AutoRenderScale::AutoRenderScale(double budgetMilliseconds, float floor)
    : budget_(budgetMilliseconds), floor_(std::clamp(floor, STEP, 1.0f)) {
  window_.reserve(WINDOW);
}

float AutoRenderScale::Note(double milliseconds) {
  if (settle_ > 0) {
    --settle_;
    return scale_;
  }
  window_.push_back(milliseconds);
  if (static_cast<int>(window_.size()) < WINDOW) return scale_;
  std::nth_element(window_.begin(), window_.begin() + WINDOW / 2, window_.end());
  const double median = window_[WINDOW / 2];
  window_.clear();
  float next = scale_;
  if (median > budget_) {
    // The largest whole step whose predicted cost fits, at least one step down.
    const double fit = scale_ * std::sqrt(budget_ / median);
    // With budget 4, median 9 and scale 1, fit is 0.667, or 5.33 steps, which gives 0.625. The
    // small addend keeps rounding from losing a whole step.
    next = std::min(scale_ - STEP, std::floor(static_cast<float>(fit) / STEP + 1e-4f) * STEP);
  } else if (scale_ < 1.0f) {
    const double up = std::min(1.0f, scale_ + STEP);
    if (median * (up * up) / (scale_ * scale_) <= budget_ * HEADROOM) next = static_cast<float>(up);
  }
  next = std::clamp(next, floor_, 1.0f);
  if (next != scale_) {
    scale_ = next;
    settle_ = SETTLE;
  }
  return scale_;
}

}  // namespace eng
