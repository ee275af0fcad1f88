#pragma once
#include <vector>

namespace eng {

// Chooses the render scale of the 3D picture (the fraction of the window's width and height it
// is drawn at before being scaled up) from measured drawing times, so a frame keeps within its
// budget on a slow rasteriser. Drawing cost follows the pixels shaded, so a frame measured at
// scale s costs about (s'/s)^2 as much at s': a slow stretch of frames goes straight down to
// the scale that fits, a fast one goes up a step at a time once the step up would still fit
// with room to spare. Decisions are made on the median of a window of frames (a single slow
// frame, such as a level being built, moves nothing), and the frames just after a change are
// left out, as they pay for the change itself. Never below the floor, so the picture stays
// sharp; scales are whole steps, so the picture changes size rarely.
class AutoRenderScale {
 public:
  static constexpr float FLOOR = 0.625f;
  static constexpr float STEP = 0.125f;
  static constexpr int WINDOW = 30;        // frames a decision is made on
  static constexpr int SETTLE = 10;        // frames left out after a change
  static constexpr double HEADROOM = 0.8;  // a step up must fit within this share of the budget

  explicit AutoRenderScale(double budgetMilliseconds = 4.0, float floor = FLOOR);

  // Notes how long the last frame took to draw at the current scale; returns the scale for the
  // frames that follow.
  float Note(double milliseconds);
  float scale() const { return scale_; }
  double budget() const { return budget_; }
  float floor() const { return floor_; }

 private:
  double budget_;
  float floor_;
  float scale_ = 1.0f;
  int settle_ = 0;
  std::vector<double> window_;
};

}  // namespace eng
