/*
 * Checks window cleaning at two levels: the cutter's geometry on its own, then a whole stage
 * driven by finger input. The cutter turns a touch into an outline of integer points in
 * thousandths of a unit; the fog clips that outline away and the game's progress grows when
 * something was removed. The stage tests call StartWith and StartPlaying first and then advance
 * time with Frame or RunFor, because input and win checks take effect as frames run. Two of them
 * set progress directly to land next to a win threshold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/minigames/windowclean/RegisterWindowClean.h"
#include "game/minigames/windowclean/WindowCleanStageManager.h"
#include "game/minigames/windowclean/WindowCleanTemplate.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::windowclean {
namespace {

TEST(WindowCleanCutter, AFlattenedCircleIsFiveTimesNarrowerInY) {
  RuntimeCircleClipperWindow c;
  c.radius = 0.6f;
  const std::vector<IntPoint> o = c.FlattenedCircle({1.0f, 2.0f});
  ASSERT_EQ(o.size(), 10u);
  EXPECT_EQ(o[0], (IntPoint{1000, 1880}));  // -90 degrees: straight down, r / 5
  int64_t xMin = o[0].x, xMax = o[0].x, yMin = o[0].y, yMax = o[0].y;
  for (const IntPoint& p : o) {
    xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
  }
  // The ten points lie 36 degrees apart starting at -90, so none falls on 0 or 180. The outermost
  // sit 18 degrees (0.31416 rad) off the x axis, which makes the width about 1141 instead of 1200.
  // In y both -90 and 90 are sampled, so the height is the full 2 * 120.
  EXPECT_NEAR(static_cast<double>(xMax - xMin), 1200 * std::cos(0.31416), 2.0);
  EXPECT_EQ(yMax - yMin, 240);
}

TEST(WindowCleanCutter, TheStrokesLineAndItsReach) {
  const struct {
    eng::Vec2 to;
    // a and b form the unit normal of the line a*x + b*y + c = 0 through both points: {1, 1} gives
    // (-0.707, 0.707). c is 0 in each case because the strokes start at the origin.
    float a, b, angle, dividend;
  } cases[] = {{{1, 0}, 0.0f, 1.0f, 0.0f, 0.50507627f},
               {{1, 1}, -0.70710677f, 0.70710677f, 45.0f, 0.71428573f},
               {{-1, 1}, -0.70710677f, -0.70710677f, 135.0f, 0.71428573f}};
  for (const auto& c : cases) {
    const TouchLineOverlapCheck l({0, 0}, c.to);
    EXPECT_NEAR(l.a, c.a, 1e-5f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(l.b, c.b, 1e-5f);
    EXPECT_NEAR(l.c, 0.0f, 1e-5f);
    EXPECT_NEAR(l.angle, c.angle, 1e-3f);
    EXPECT_NEAR(l.dividend, c.dividend, 1e-5f);
  }
  // A capsule along +x: half round the start on its left, half round the end on its right.
  RuntimeCircleClipperWindow c;
  c.radius = 0.6f;
  const std::vector<IntPoint> o = c.FlattenedCapsule({0, 0}, {2, 0});
  ASSERT_EQ(o.size(), 12u);
  EXPECT_EQ(o[0], (IntPoint{0, -120}));
  EXPECT_EQ(o[5], (IntPoint{0, 120}));
  EXPECT_EQ(o[6], (IntPoint{2000, 120}));
  EXPECT_EQ(o[11], (IntPoint{2000, -120}));
  EXPECT_TRUE(InsideOutline(o, {1.0f, 0.1f}));
  EXPECT_FALSE(InsideOutline(o, {1.0f, 0.13f}));
  // The two points nearest the axis are joined by a straight edge, so the end reaches 2 + 0.6 *
  // cos(18 degrees) = 2.571, not 2.6.
  EXPECT_TRUE(InsideOutline(o, {2.55f, 0.0f}));
}

TEST(WindowCleanCutter, BlocksABeganOrMovedCutMayTouch) {
  RuntimeCircleClipperWindow c;
  c.radius = 0.6f;
  c.vertices = c.FlattenedCapsule({0, 0}, {2, 0});
  c.previousTouchPoint = {0, 0};
  c.currentTouchPoint = {2, 0};
  c.touchPhase = TouchPhase::Moved;
  // Reach across a level stroke: r + size / 0.50508.
  EXPECT_TRUE(c.CheckBlockOverlapping({1.0f, 0.79f}, 0.1f));
  // With size 0.1 the reach is 0.6 + 0.198 = 0.798, between the two heights tried.
  EXPECT_FALSE(c.CheckBlockOverlapping({1.0f, 0.80f}, 0.1f));
  // The bounds extend the stroke by the full radius in y as well, not by the flattened r / 5 of
  // the outline.
  const ClipBounds b = c.GetBounds();
  EXPECT_FLOAT_EQ(b.xMin, -0.6f);
  EXPECT_FLOAT_EQ(b.yMax, 0.6f);
  EXPECT_FLOAT_EQ(b.xMax, 2.6f);
  c.touchPhase = TouchPhase::Began;
  c.currentTouchPoint = {0, 0};
  EXPECT_TRUE(c.CheckBlockOverlapping({0.11f, 0.0f}, 0.06f));  // r / 6 + size / 6 = 0.11
  EXPECT_FALSE(c.CheckBlockOverlapping({0.12f, 0.0f}, 0.06f));
  // The stroke's vertices are still set here, so the phase alone switches the cut off.
  c.touchPhase = TouchPhase::None;
  EXPECT_FALSE(c.CheckBlockOverlapping({0.0f, 0.0f}, 0.06f));
  EXPECT_TRUE(c.GetBounds().Empty());
}

class WindowCleanTest : public mischief::testing::KindFixture<WindowCleanStageManager> {
 protected:
  WindowCleanTest() : KindFixture(&RegisterWindowClean) {}
  WindowCleanGameManager& G() { return Game(); }
  // Projects at the cleaner's own depth, so a finger placed there meets the intended x and y in
  // the tool's plane.
  eng::Vec2 OnGlass(float x, float y) {
    return ScreenOf(*G().cam, eng::Vec3(x, y, G().cleaner->transform().position().z));
  }
  int ButtonsUp() {
    int n = 0;
    for (const auto& b : G().gameUI->selectableElementList)
      n += b && b->gameObject().activeInHierarchy();
    return n;
  }
};

TEST_F(WindowCleanTest, ACutThatClearsFogCountsOnceAndACutOverClearGlassCountsNothing) {
  StartWith(1);
  StartPlaying();
  CloudyWindow& fog = *G().cloudyWindow;
  RuntimeCircleClipperWindow c;
  c.radius = 0.6f;
  c.touchPhase = TouchPhase::Moved;
  c.previousTouchPoint = {0.3f, 1.0f};
  c.currentTouchPoint = {1.5f, 1.0f};
  c.vertices = c.FlattenedCapsule(c.previousTouchPoint, c.currentTouchPoint);
  const float before = fog.FoggedShare();
  EXPECT_TRUE(fog.ExecuteClip(c));
  EXPECT_FALSE(fog.FoggedAt({0.9f, 1.0f}));
  // The cleared band reaches only 0.12 above y = 1.0, so fog at 1.2 stays.
  EXPECT_TRUE(fog.FoggedAt({0.9f, 1.2f}));
  EXPECT_LT(fog.FoggedShare(), before);
  EXPECT_NEAR(G().progress, 0.0015f, 1e-6f);
  EXPECT_FALSE(fog.ExecuteClip(c));
  EXPECT_NEAR(G().progress, 0.0015f, 1e-6f);
}

TEST_F(WindowCleanTest, HoldingTheToolStillAddsOnePercentASecond) {
  StartWith(1);
  StartPlaying();
  finger.Down(ScreenOf(*G().cam, G().cleaner->transform().position()));
  Frame();
  RunFor(2.0);
  // Two seconds at 0.01 each; the tolerance is as large as one counted cut.
  EXPECT_NEAR(G().progress, 0.02f, 0.0015f);
  EXPECT_TRUE(G().bTouch);
}

TEST_F(WindowCleanTest, WipingAcrossTheGlassCutsAndTheFirstDragHidesTheObstacleButtons) {
  StartWith(1);
  StartPlaying();
  EXPECT_EQ(ButtonsUp(), 3);
  const float y = GLASS_Y + 1.0f;
  finger.Down(OnGlass(0.0f, GLASS_Y + 0.5f));
  Frame();
  // The press is enough: the finger has not moved yet.
  EXPECT_EQ(ButtonsUp(), 0);
  for (int i = 0; i <= 20; ++i) {
    finger.Move(OnGlass(GLASS_X + 0.2f + 0.1f * static_cast<float>(i), y));
    Frame();
  }
  EXPECT_GT(G().progress, 0.015f);
  // FoggedAt takes positions relative to GLASS_X and GLASS_Y. The wipe ran from x 0.2 to 2.2 at
  // height 1.0, so it passed this point.
  EXPECT_FALSE(G().cloudyWindow->FoggedAt({1.2f, 1.0f}));
}

TEST_F(WindowCleanTest, TappingAnObstacleTakesItAndItsButtonAway) {
  StartWith(1);
  StartPlaying();
  RunFor(ButtonElement::POP_SECONDS);
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(G().gameUI->selectableElementList[0]->gameObject());
  // Buttons and obstacles pair up by index, so only obstacle 0 may go.
  EXPECT_FALSE(G().obstacles[0]->gameObject().activeSelf());
  EXPECT_EQ(ButtonsUp(), 2);
  EXPECT_TRUE(G().obstacles[1]->gameObject().activeSelf());
}

TEST_F(WindowCleanTest, LiftingAtSeventyNineKeepsGoingAndAboveEightyWins) {
  StartWith(1);
  StartPlaying();
  G().progress = 0.79f;
  // No finger is down in this test, which is why the 80% threshold applies.
  RunFor(0.5);
  EXPECT_TRUE(G().IsPlaying());
  G().progress = 0.8005f;
  Frame();
  EXPECT_EQ(G().gameState(), GameState::Win);
  EXPECT_FALSE(G().cloudyWindow->gameObject().activeSelf());
  EXPECT_FALSE(G().cleaner->gameObject().activeSelf());
  EXPECT_TRUE(G().target->panicking);
  // The text jumps to 100% on a win although progress is only 0.8005.
  EXPECT_EQ(G().gameUI->progressText->text, "100%");
  RunFor(1.15);
  EXPECT_EQ(Count("clear_shown"), 0);
  RunFor(0.1);
  EXPECT_EQ(Count("clear_shown"), 1);
}

TEST_F(WindowCleanTest, HoldingOnWinsAtOneHundredPercent) {
  StartWith(1);
  StartPlaying();
  finger.Down(ScreenOf(*G().cam, G().cleaner->transform().position()));
  Frame();
  G().progress = 0.995f;
  // While the finger stays down, passing 80% does not win. 0.4 s adds 0.004 and gives 0.999; the
  // next 0.2 s carries it past 1.0.
  RunFor(0.4);
  EXPECT_TRUE(G().IsPlaying());
  RunFor(0.2);
  EXPECT_EQ(G().gameState(), GameState::Win);
}

}  // namespace
}  // namespace mischief::windowclean
