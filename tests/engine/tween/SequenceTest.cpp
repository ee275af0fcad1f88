/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, runs the world and
 * checks when each part takes effect. Timing tests write named events with their frame number into
 * a shared log and compare the whole log, so order and frame are checked together. The others read
 * a value or transform partway and at the end, covering loops, pausing, killing, completing and
 * the loss of a child's target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace eng {
namespace {

struct Event {
  std::string what;
  int64_t frame;
  bool operator==(const Event&) const = default;
};
// gtest uses this when a log comparison fails, so an entry prints as b@15.
std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << e.what << "@" << e.frame;
}

class SequenceTest : public ::testing::Test {
 protected:
  World world;
  std::vector<Event> log;
  // The frame is read when the callback runs, not when Note is called. The callback holds the
  // fixture's address and its own copy of the name.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back({what, Time::FrameCount()}); };
  }
  Tween Wait(const std::string& name, float seconds) {
    return Tween::Delay(seconds).OnComplete(Note(name));
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksLandInOrder) {
  // Append starts a child at the current end, Join at the start of the child appended last, and
  // Insert at a given time. Here the inserted parts fall inside the existing span, so the length
  // stays 0.5 + 0.25 + 0.5 = 1.25.
  auto seq = Sequence::Create();
  seq.Append(Wait("a", 0.5f))               // 0    .. 0.5
      .Join(Wait("b", 0.25f))               // 0    .. 0.25
      .AppendInterval(0.25f)                // 0.5  .. 0.75
      .AppendCallback(Note("cb"))           // 0.75
      .Append(Wait("c", 0.5f))              // 0.75 .. 1.25
      .Insert(0.1f, Wait("d", 0.2f))        // 0.1  .. 0.3
      .InsertCallback(0.6f, Note("cb2"))    // 0.6
      .InsertCallback(0.0f, Note("first"))  // at the start
      .OnComplete(Note("seq"));
  EXPECT_NEAR(seq.Duration(), 1.25f, 1e-6f);
  world.RunFrames(100);
  // Frames are times at 60 per second: d ends at 0.1 + 0.2 = 0.3 s, frame 18. Time orders the
  // events, not the order of the calls, so the callback added last comes first. It sits at time 0
  // and runs in frame 1. On frame 75 the child c reports before its sequence.
  EXPECT_EQ(log, (std::vector<Event>{{"first", 1},
                                     {"b", 15},
                                     {"d", 18},
                                     {"a", 30},
                                     {"cb2", 36},
                                     {"cb", 45},
                                     {"c", 75},
                                     {"seq", 75}}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequenceIsPlacedLikeATween) {
  auto inner = Sequence::Create().Append(Wait("i1", 0.25f)).Append(Wait("i2", 0.25f));
  Sequence::Create().AppendInterval(0.5f).Append(inner).Append(Wait("after", 0.25f));
  world.RunFrames(100);
  // The inner sequence starts at 0.5 s, so its waits end at 0.75 s and 1 s, frames 45 and 60. It
  // takes up 0.5 s of the outer one, which puts the end of the last wait at 1.25 s, frame 75.
  EXPECT_EQ(log, (std::vector<Event>{{"i1", 45}, {"i2", 60}, {"after", 75}}));
}

TEST_F(SequenceTest, ChainedMovesOfOneObjectRestartFromTheVeryStart) {
  auto& t = GameObject::Create("t").transform();
  auto seq = Sequence::Create()
                 .Append(Tweens::Move(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                 .Append(Tweens::Move(t, {1, 2, 0}, 0.5f).SetEase(Ease::Linear))
                 .SetLoops(2, LoopType::Restart);
  world.RunFor(0.75);
  EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);  // second move starts from where the first ended
  world.RunFor(0.5);                         // 0.25 into the second loop
  EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
  // Both moves have to be rewound: undoing only the second would leave x at 1 when the loop
  // restarts.
  EXPECT_NEAR(t.position().y, 0.0f, 1e-4f);
  world.RunFor(0.75);
  EXPECT_EQ(t.position(), Vec3(1, 2, 0));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LoopsReplayCallbacksAndYoyoRunsBackwards) {
  float v = 0.0f;
  int calls = 0;
  auto seq =
      Sequence::Create()
          .Append(Tween::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear))
          .AppendCallback([&] { ++calls; })
          .SetLoops(3, LoopType::Yoyo);
  world.RunFor(1.25);
  // 0.25 s into the backward loop: 10 - 2.5 = 7.5.
  EXPECT_NEAR(v, 7.5f, 1e-3f);
  world.RunFor(1.75);
  EXPECT_EQ(v, 10.0f);  // three loops: ends forwards
  EXPECT_EQ(calls, 2);  // passed forwards in loops one and three
}

TEST_F(SequenceTest, EndlessRestartSequenceKeepsGoingAndCanBeKilled) {
  int calls = 0, kills = 0;
  auto seq = Sequence::Create()
                 .AppendInterval(0.5f)
                 .AppendCallback([&] { ++calls; })
                 .SetLoops(-1)
                 .OnKill([&] { ++kills; });
  world.RunFor(2.0);
  // The callback sits at the very end of each 0.5 s loop and still runs before the restart: 2.0 /
  // 0.5 = 4 calls.
  EXPECT_EQ(calls, 4);
  seq.Kill();
  world.RunFor(1.0);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(kills, 1);
}

TEST_F(SequenceTest, ChildOfADestroyedObjectIsSkippedWhileTheRestPlays) {
  auto& go = GameObject::Create("gone");
  float v = 0.0f;
  int childCalls = 0;
  auto seq =
      Sequence::Create()
          .Append(Tweens::MoveX(go.transform(), 3.0f, 1.0f).OnComplete([&] { ++childCalls; }))
          .Join(Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }));
  world.RunFor(0.5);
  DestroyNow(go);
  world.RunFor(1.0);
  EXPECT_EQ(childCalls, 0);
  EXPECT_EQ(v, 1.0f);
  // Losing a child neither stops the sequence nor keeps it alive: it still ends at 1 s, and 1.5 s
  // have passed.
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PausedSequenceHoldsAndCompleteFinishesEverything) {
  float v = 0.0f;
  int completes = 0;
  auto seq = Sequence::Create()
                 .Append(Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }))
                 .AppendCallback([&] { ++completes; });
  world.RunFor(0.25);
  seq.Pause();
  float held = v;
  world.RunFor(1.0);
  EXPECT_EQ(v, held);
  EXPECT_TRUE(seq.IsActive());
  EXPECT_FALSE(seq.IsPlaying());
  // Works on a paused sequence too: the value goes to its end and the callback not yet reached is
  // run.
  seq.Complete();
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace eng
