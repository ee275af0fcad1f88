/*
 * Pins down in which frame coroutines and delayed calls continue when the world runs at 60 Hz.
 * Runner's coroutines append the current frame number before and after their waits, and the tests
 * compare these numbers after running a set count of frames. Each test first runs one frame, so
 * work starts during frame 1 and a wait of n frames ends in frame 1 + n. The later tests check
 * that stopping, destroying, deactivating and pausing hold work back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/World.h"

namespace eng {
namespace {

class Runner : public Component {
 public:
  std::vector<int64_t> frames;
  Coroutine WaitSeconds(double s) {
    frames.push_back(Time::FrameCount());
    co_await Wait(s);
    frames.push_back(Time::FrameCount());
  }
  Coroutine Nested() {
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
    // Awaiting another coroutine starts it at once and resumes here in the frame in which it ends.
    co_await WaitSeconds(0.5);
    frames.push_back(Time::FrameCount());
  }
  Coroutine UntilFlag(bool* flag) {
    // Only the pointer is kept, so the caller's bool must outlive the sequence.
    co_await Until([flag] { return *flag; });
    frames.push_back(Time::FrameCount());
  }
};

// The expected frame is 1 + seconds * 60, but at least 2: 0.1 s is 6 frames and lands on 7.
struct WaitCase {
  double seconds;
  int64_t resumeFrame;  // started during frame 1
};
// Test output names the case, not its bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.seconds << " s";
}

class WaitLanding : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitLanding, ResumesOnTheRightFrameAt60Hz) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  world.Frame();  // frame 1
  r.StartCoroutine(r.WaitSeconds(GetParam().seconds));
  world.RunFrames(200);
  ASSERT_EQ(r.frames.size(), 2u);
  // StartCoroutine runs the body up to its first wait before returning, so the first entry is the
  // starting frame.
  EXPECT_EQ(r.frames[0], 1);
  EXPECT_EQ(r.frames[1], GetParam().resumeFrame);
}

// A wait of 0 still costs one frame. The other values are whole numbers of frames, where a
// rounding error would show as a landing one frame off.
INSTANTIATE_TEST_SUITE_P(Waits, WaitLanding,
                         ::testing::Values(WaitCase{0.0, 2}, WaitCase{1.0 / 60.0, 2},
                                           WaitCase{0.1, 7}, WaitCase{0.5, 31}, WaitCase{1.0, 61},
                                           WaitCase{2.5, 151}));

TEST(Scheduler, NestedSequenceHandsBackToItsParent) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  world.Frame();
  r.StartCoroutine(r.Nested());
  world.RunFrames(100);
  // next frame (2), child starts at 2 and resumes at 2 + 30, parent resumes the same frame
  EXPECT_EQ(r.frames, (std::vector<int64_t>{2, 2, 32, 32}));
}

TEST(Scheduler, UntilAndStop) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  bool flag = false;
  world.Frame();
  auto id = r.StartCoroutine(r.UntilFlag(&flag));
  world.RunFrames(5);
  EXPECT_TRUE(r.frames.empty());
  flag = true;
  world.Frame();
  // The five frames 2 to 6 saw the flag false; frame 7 is the first to see it true.
  EXPECT_EQ(r.frames, std::vector<int64_t>{7});
  EXPECT_FALSE(world.scheduler.IsRunning(id));

  flag = false;
  id = r.StartCoroutine(r.UntilFlag(&flag));
  r.StopCoroutine(id);
  flag = true;
  world.RunFrames(3);
  // The one entry is from the first run; the stopped sequence added none although its flag became
  // true.
  EXPECT_EQ(r.frames.size(), 1u);
}

TEST(Scheduler, WorkOfADestroyedOwnerIsDropped) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  int calls = 0;
  r.DefineEntry("Hand", [&] { ++calls; });
  world.Frame();
  r.StartCoroutine(r.WaitSeconds(0.5));
  r.Invoke("Hand", 0.5f);
  r.Invoke(0.2f, [&] { ++calls; });
  EXPECT_TRUE(r.IsInvoking("Hand"));
  // A coroutine, a call by name and a plain callback are pending. All are due within 0.5 s, so the
  // 60 frames below would show any that outlived the owner.
  Destroy(r.gameObject());
  world.RunFrames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world.scheduler.RunningCount(), 0u);
  EXPECT_EQ(world.scheduler.PendingInvokes(), 0u);
}

TEST(Scheduler, DelayedCallByNameLandsOnTime) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  int64_t calledAt = -1;
  r.DefineEntry("ClearCanvasShow", [&] { calledAt = Time::FrameCount(); });
  world.Frame();  // frame 1, t = 1/60
  r.Invoke("ClearCanvasShow", 1.0f);
  world.RunFrames(100);
  EXPECT_EQ(calledAt, 61);
  r.Invoke("ClearCanvasShow", 1.0f);
  r.CancelInvoke("ClearCanvasShow");
  // Back to -1, since the first call left 61 here.
  calledAt = -1;
  world.RunFrames(100);
  EXPECT_EQ(calledAt, -1);
}

TEST(Scheduler, DeactivationStopsSequencesAndPauseFreezesTime) {
  World world;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  world.Frame();
  r.StartCoroutine(r.WaitSeconds(0.1));
  r.gameObject().SetActive(false);
  world.RunFrames(20);
  // Twenty frames are well past the 6 the wait needed, so the sequence was stopped, not just late.
  EXPECT_EQ(r.frames.size(), 1u);

  r.gameObject().SetActive(true);
  r.frames.clear();
  r.StartCoroutine(r.WaitSeconds(0.1));
  world.clock.SetPaused(true);
  world.RunFrames(100);
  // Frames go on while paused but game time does not, so 100 of them bring the wait no closer to
  // its end.
  EXPECT_EQ(r.frames.size(), 1u);
  world.clock.SetPaused(false);
  world.RunFrames(10);
  EXPECT_EQ(r.frames.size(), 2u);
}

}  // namespace
}  // namespace eng
