#include "engine/render/AutoRenderScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// Feeds `frames` frames of `ms` each; returns the scale after the last.
float Feed(AutoRenderScale& a, int frames, double ms) {
  float s = a.scale();
  for (int i = 0; i < frames; ++i) s = a.Note(ms);
  return s;
}

TEST(AutoRenderScaleTest, StartsAtFullSizeAndStaysThereWhileFramesFit) {
  AutoRenderScale a(4.0);
  EXPECT_EQ(a.scale(), 1.0f);
  EXPECT_EQ(Feed(a, 300, 3.9), 1.0f);
}

struct SlowCase {
  double ms;
  float expected;
};

TEST(AutoRenderScaleTest, ASlowWindowGoesStraightToTheWholeStepThatFits) {
  // Cost follows pixels: at 1.0, 16 ms against 4 fits at 0.5; 5 ms at 0.894, so 0.875; just
  // over the budget is still one step down.
  for (const SlowCase c : {SlowCase{16.0, 0.5f}, {5.0, 0.875f}, {4.01, 0.875f}, {9.0, 0.625f}}) {
    AutoRenderScale a(4.0, 0.25f);
    EXPECT_EQ(Feed(a, 29, c.ms), 1.0f) << c.ms;  // a decision takes a full window
    EXPECT_EQ(a.Note(c.ms), c.expected) << c.ms;
  }
}

TEST(AutoRenderScaleTest, NeverBelowTheFloor) {
  AutoRenderScale a(4.0);
  EXPECT_EQ(a.floor(), 0.625f);
  EXPECT_EQ(Feed(a, 30, 100.0), 0.625f);
  EXPECT_EQ(Feed(a, 400, 100.0), 0.625f);
}

TEST(AutoRenderScaleTest, OneSlowFrameInAWindowMovesNothing) {
  AutoRenderScale a(4.0);
  Feed(a, 29, 3.0);
  EXPECT_EQ(a.Note(250.0), 1.0f);
  Feed(a, 15, 3.0);
  Feed(a, 14, 40.0);  // under half the window slow
  EXPECT_EQ(a.Note(3.0), 1.0f);
}

TEST(AutoRenderScaleTest, FramesJustAfterAChangeAreLeftOut) {
  AutoRenderScale a(4.0, 0.25f);
  EXPECT_EQ(Feed(a, 30, 16.0), 0.5f);
  Feed(a, 10, 500.0);  // paying for the change
  EXPECT_EQ(Feed(a, 30, 3.0), 0.5f);
}

TEST(AutoRenderScaleTest, GoesUpOneStepAtATimeOnlyWithRoomToSpare) {
  AutoRenderScale a(4.0, 0.25f);
  ASSERT_EQ(Feed(a, 30, 16.0), 0.5f);
  Feed(a, 10, 0.0);
  // At 0.5 a step up costs (0.625 / 0.5)^2 = 1.5625 times as much, and must fit in 3.2 ms.
  EXPECT_EQ(Feed(a, 30, 2.1), 0.5f);
  EXPECT_EQ(Feed(a, 30, 0.2), 0.625f);
  Feed(a, 10, 0.0);
  EXPECT_EQ(Feed(a, 30, 0.2), 0.75f);
  Feed(a, 10, 0.0);
  EXPECT_EQ(Feed(a, 30, 0.2), 0.875f);
  Feed(a, 10, 0.0);
  EXPECT_EQ(Feed(a, 30, 0.2), 1.0f);
  Feed(a, 10, 0.0);
  EXPECT_EQ(Feed(a, 300, 0.2), 1.0f);
}

}  // namespace
}  // namespace eng
