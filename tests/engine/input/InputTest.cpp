/*
 * Checks how raw pointer events become per-frame touch and mouse-button state. Events wait in
 * Input until world.Frame(), which gives each touch one phase and a delta for that frame, while
 * the queries for button 0 follow the primary pointer. The tests therefore read state after a
 * frame and lay out their expectations frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace eng {
namespace {

using A = PointerAction;
using P = TouchPhase;

class InputTest : public ::testing::Test {
 protected:
  World world;
  Input& input = world.System<Input>();
};

struct Step {
  std::vector<PointerEvent> events;  // injected before the frame
  int touches;
  P phase;  // of pointer 0 when touches > 0
  // For button 0: a press frame has down and held, a release or cancel frame has up alone.
  bool down, held, up;
  Vec2 delta;
};

TEST_F(InputTest, PhasesAndPressedReleasedThisFrame) {
  // The rows are one continuous history, so their order matters. In the third, two moves starting
  // from (10, 10) end at (20, 13) and merge into one Moved with delta (10, 3); the fourth repeats
  // that position and gives Stationary. The seventh releases and moves a pointer that is not
  // pressed, and no touch appears.
  const std::vector<Step> steps = {
      {{{0, A::Down, {10, 10}}}, 1, P::Began, true, true, false, {0, 0}},
      {{}, 1, P::Stationary, false, true, false, {0, 0}},
      {{{0, A::Move, {14, 10}}, {0, A::Move, {20, 13}}}, 1, P::Moved, false, true, false, {10, 3}},
      {{{0, A::Move, {20, 13}}}, 1, P::Stationary, false, true, false, {0, 0}},  // no change
      {{{0, A::Up, {22, 13}}}, 1, P::Ended, false, false, true, {2, 0}},
      {{}, 0, P::Began, false, false, false, {0, 0}},
      {{{0, A::Up, {1, 1}}, {0, A::Move, {2, 2}}}, 0, P::Began, false, false, false, {0, 0}},
      {{{0, A::Down, {5, 5}}}, 1, P::Began, true, true, false, {0, 0}},
      {{{0, A::Cancel, {5, 5}}}, 1, P::Canceled, false, false, true, {0, 0}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const Step& s = steps[i];
    for (const auto& e : s.events) input.Inject(e);
    world.Frame();
    ASSERT_EQ(input.touchCount(), s.touches);
    if (s.touches) {
      EXPECT_EQ(input.GetTouch(0).phase, s.phase);
      EXPECT_EQ(input.GetTouch(0).deltaPosition, s.delta);
    }
    EXPECT_EQ(input.GetMouseButtonDown(0), s.down);
    EXPECT_EQ(input.GetMouseButton(0), s.held);
    EXPECT_EQ(input.GetMouseButtonUp(0), s.up);
    EXPECT_FALSE(input.GetMouseButtonDown(1));
  }
}

TEST_F(InputTest, TapWithinOneFrameKeepsBeganAndEnded) {
  input.Inject(0, A::Down, {5, 5});
  input.Inject(0, A::Up, {5, 5});
  input.Inject(0, A::Down, {8, 8});  // a second tap, still in the same frame
  input.Inject(0, A::Up, {8, 8});
  std::vector<P> seen;
  std::vector<Vec2> where;
  // Four frames play back the four queued actions, one phase each, and the fifth has no touch;
  // merging them as moves are merged would lose a tap.
  for (int f = 0; f < 5; ++f) {
    world.Frame();
    if (input.touchCount()) {
      seen.push_back(input.GetTouch(0).phase);
      where.push_back(input.GetTouch(0).position);
    }
  }
  EXPECT_EQ(seen, (std::vector<P>{P::Began, P::Ended, P::Began, P::Ended}));
  EXPECT_EQ(where, (std::vector<Vec2>{{5, 5}, {5, 5}, {8, 8}, {8, 8}}));
}

TEST_F(InputTest, MultiTouchKeepsPressOrderAndPrimaryPointer) {
  input.Inject(3, A::Down, {100, 100});
  world.Frame();
  input.Inject(7, A::Down, {200, 200});
  input.Inject(3, A::Move, {110, 100});
  world.Frame();
  ASSERT_EQ(input.touchCount(), 2);
  // Finger 3 was pressed first, so it keeps index 0 and stays primary although finger 7's press
  // was injected ahead of its move.
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, P::Moved);
  EXPECT_EQ(input.GetTouch(1).phase, P::Began);
  EXPECT_EQ(input.GetTouch(1).pressPosition, Vec2(200, 200));
  EXPECT_FALSE(input.GetMouseButtonDown(0));  // the second finger is not the primary pointer
  EXPECT_EQ(input.mousePosition(), Vec2(110, 100));

  input.Inject(3, A::Up, {110, 100});
  world.Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // The ended touch is still listed in its release frame and is gone after this one.
  world.Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.PrimaryPointer()->fingerId, 7);  // the remaining finger takes over
  EXPECT_TRUE(input.GetMouseButton(0));
  // Finger 7 was already down, so taking over gives held without a new press.
  EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST_F(InputTest, HoverMoveOnlyTracksMousePosition) {
  input.Inject(0, A::Move, {30, 40});
  world.Frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.mousePresent());
  EXPECT_EQ(input.mousePosition(), Vec2(30, 40));
}

TEST_F(InputTest, CancelAllEndsHeldPointers) {
  input.Inject(1, A::Down, {1, 1});
  input.Inject(2, A::Down, {2, 2});
  world.Frame();
  input.CancelAll();
  world.Frame();
  // CancelAll does not drop the touches at once: they are still listed in the next frame, with
  // phase Canceled.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, P::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, P::Canceled);
}

}  // namespace
}  // namespace eng
