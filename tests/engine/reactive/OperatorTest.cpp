/*
 * Pushes values through operator chains and compares what comes out. One table sends 1 to 6
 * through each chain and looks at values, completion and whether the source was let go; another
 * subscribes to game-time streams and notes the frame number of each value. Time passes as a test
 * runs frames on its World, so results are exact frame numbers. Further tests cover combined
 * sources, delays and clean-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"

namespace eng {
namespace {

struct OperatorCase {
  std::string name;
  std::function<Observable<int>(const Observable<int>&)> chain;
  std::vector<int> expected;  // from the input 1..6
  bool completes;
};
// Test output names the case, not its bytes.
void PrintTo(const OperatorCase& c, std::ostream* os) {
  *os << c.name;
}

class Operators : public ::testing::TestWithParam<OperatorCase> {};

// The source itself never completes, so completed can become true just through an operator that
// ends the stream. The rest of the six values are still pushed after that, and none of them may
// show up in seen.
TEST_P(Operators, ShapeTheStream) {
  Subject<int> s;
  std::vector<int> seen;
  bool completed = false;
  auto sub =
      GetParam().chain(s).Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
  for (int i = 1; i <= 6; ++i) s.OnNext(i);
  EXPECT_EQ(seen, GetParam().expected);
  EXPECT_EQ(completed, GetParam().completes);
  // Operators that finish early let go of the source.
  if (GetParam().completes) {
    EXPECT_FALSE(s.HasObservers());
  }
}

// Take(0) completes without a value. Skip(1).Take(2).Select lets 2 and 3 through as -2 and -3 and
// ends at the 3. The last argument puts the case name into the test's name, where letters, digits
// and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    ::testing::Values(
        OperatorCase{"Where",
                     [](auto& o) { return o.Where([](int v) { return v % 2 == 0; }); },
                     {2, 4, 6},
                     false},
        OperatorCase{"Select",
                     [](auto& o) { return o.Select([](int v) { return v * 10; }); },
                     {10, 20, 30, 40, 50, 60},
                     false},
        OperatorCase{"First", [](auto& o) { return o.First(); }, {1}, true},
        OperatorCase{"Take3", [](auto& o) { return o.Take(3); }, {1, 2, 3}, true},
        OperatorCase{"Take0", [](auto& o) { return o.Take(0); }, {}, true},
        OperatorCase{"Skip4", [](auto& o) { return o.Skip(4); }, {5, 6}, false},
        OperatorCase{"WhereThenFirst",
                     [](auto& o) { return o.Where([](int v) { return v > 3; }).First(); },
                     {4},
                     true},
        OperatorCase{"SkipTakeSelect",
                     [](auto& o) { return o.Skip(1).Take(2).Select([](int v) { return -v; }); },
                     {-2, -3},
                     true}),
    [](const auto& info) { return info.param.name; });

// The property hands over 7 while Subscribe is still running, so the stream is finished before sub
// is even assigned, and the 8 finds nobody listening.
TEST(Operators, FirstOfAPropertyIsItsCurrentValueAndEndsAtOnce) {
  ReactiveProperty<int> p(7);
  std::vector<int> seen;
  auto sub = p.First().Subscribe([&](int v) { seen.push_back(v); });
  p.SetValue(8);
  EXPECT_EQ(seen, std::vector<int>{7});
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_FALSE(p.HasObservers());
}

TEST(Operators, SelectChangesTheType) {
  Subject<int> s;
  std::string out;
  // The returned Subscription is thrown away, yet both values arrive: dropping the handle does not
  // unsubscribe.
  s.Select([](int v) { return std::to_string(v); }).Subscribe([&](const std::string& v) {
    out += v;
  });
  s.OnNext(4);
  s.OnNext(2);
  EXPECT_EQ(out, "42");
}

// coins has a value from the start, price has none until 20 arrives. Then each change is paired
// with the other's latest: 10 >= 20 is false, 25 >= 20 true, 25 >= 30 false.
TEST(Combine, CombineLatestWaitsForBothThenTracksEither) {
  ReactiveProperty<int> coins(10);
  Subject<int> price;
  std::vector<bool> affordable;
  Rx::CombineLatest(coins.AsObservable(), price.AsObservable(), [](int c, int p) {
    return c >= p;
  }).Subscribe([&](bool v) { affordable.push_back(v); });
  EXPECT_TRUE(affordable.empty());  // no price yet
  price.OnNext(20);
  coins.SetValue(25);
  price.OnNext(30);
  EXPECT_EQ(affordable, (std::vector<bool>{false, true, false}));
}

TEST(Combine, MergeInterleavesAndCompletesWhenAllDo) {
  Subject<int> a, b, c;
  std::vector<int> seen;
  bool done = false;
  auto sub = Rx::Merge(a.AsObservable(), b.AsObservable(), c.AsObservable())
                 .Subscribe([&](int v) { seen.push_back(v); }, [&] { done = true; });
  a.OnNext(1);
  c.OnNext(3);
  b.OnNext(2);
  a.OnCompleted();
  b.OnCompleted();
  EXPECT_FALSE(done);
  c.OnCompleted();
  EXPECT_TRUE(done);
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 2}));
}

TEST(Combine, DisposingTheMergeEndsEverySource) {
  Subject<int> a, b;
  int calls = 0;
  auto sub = Rx::Merge(a.AsObservable(), b.AsObservable()).Subscribe([&](int) { ++calls; });
  sub.Dispose();
  a.OnNext(1);
  b.OnNext(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a.HasObservers());
  EXPECT_FALSE(b.HasObservers());
}

// ---- game time ------------------------------------------------------------------------------

// Records the frame of every value of a stream subscribed during frame 1.
struct TimeCase {
  std::string name;
  std::function<Observable<int64_t>()> make;
  std::vector<int64_t> frames;  // first frames within 40 frames
};
// Test output names the case, not its bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeOperators : public ::testing::TestWithParam<TimeCase> {};

// Subscribed in frame 1, a stream due after n frames lands on frame 1 + n; the run ends at frame
// 40.
TEST_P(TimeOperators, LandOnTheRightFrameAt60Hz) {
  World world;
  world.Frame();  // frame 1
  std::vector<int64_t> frames;
  auto sub = GetParam().make().Subscribe([&] { frames.push_back(Time::FrameCount()); });
  world.RunFrames(39);
  EXPECT_EQ(frames, GetParam().frames);
}

// At 60 Hz 0.1 s is 6 frames, hence 7. A zero timer still waits for the next frame and does not
// fire inside Subscribe. Timer(0.05, 0.3) waits 3 frames, then repeats after 18: 4, 22, 40.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeOperators,
    ::testing::Values(TimeCase{"Timer0_1", [] { return Rx::Timer(0.1); }, {7}},
                      TimeCase{"Timer0_5", [] { return Rx::Timer(0.5); }, {31}},
                      TimeCase{"TimerZero", [] { return Rx::Timer(0.0); }, {2}},
                      TimeCase{"Interval0_2", [] { return Rx::Interval(0.2); }, {13, 25, 37}},
                      // 0.25 s is 15 frames: no drift on a grid that is not a frame multiple
                      TimeCase{"Interval0_25", [] { return Rx::Interval(0.25); }, {16, 31}},
                      TimeCase{"TimerDuePeriod", [] { return Rx::Timer(0.05, 0.3); }, {4, 22, 40}},
                      TimeCase{
                          "EveryUpdateTake3", [] { return Rx::EveryUpdate().Take(3); }, {2, 3, 4}}),
    [](const auto& info) { return info.param.name; });

// 0.1 s is 6 frames, so 1 goes from frame 1 to 7 and 2 from 3 to 9. Completion is sent in the same
// frame as 2 and must not swallow the value still waiting.
TEST(TimeOperators, DelayShiftsEachValueInGameTime) {
  World world;
  Subject<int> s;
  std::vector<std::pair<int, int64_t>> seen;  // (value, frame)
  bool done = false;
  auto sub = s.Delay(0.1).Subscribe([&](int v) { seen.emplace_back(v, Time::FrameCount()); },
                                    [&] { done = true; });
  world.Frame();  // frame 1
  s.OnNext(1);
  world.RunFrames(2);  // frame 3
  s.OnNext(2);
  s.OnCompleted();
  world.RunFrames(20);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int64_t>>{{1, 7}, {2, 9}}));
  EXPECT_TRUE(done);
}

// At half speed 0.1 s of game time takes 12 frames, so a value sent in frame 1 lands on 13.
TEST(TimeOperators, DelayFollowsTheTimeScale) {
  World world;
  world.clock.timeScale = 0.5;
  Subject<int> s;
  std::vector<int64_t> frames;
  s.Delay(0.1).Subscribe([&] { frames.push_back(Time::FrameCount()); });
  world.Frame();
  s.OnNext(1);
  world.RunFrames(20);
  EXPECT_EQ(frames, std::vector<int64_t>{13});
}

TEST(TimeOperators, EveryUpdateCountsFramesAndStopsWhenDisposed) {
  World world;
  int count = 0;
  auto sub = Rx::EveryUpdate().Subscribe([&] { ++count; });
  world.RunFrames(10);
  EXPECT_EQ(count, 10);
  sub.Dispose();
  world.RunFrames(5);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(world.scheduler.RunningCount(), 0u);  // the pump is gone too
}

// Ties one stream to the component and one to its object. The counters live in the test, so they
// can be read after this component is gone; they must be set before the first value arrives, as
// the callbacks dereference them.
class Ticker : public Component {
 public:
  int* ticks = nullptr;
  int* delayed = nullptr;
  Subject<int> events;
  void Start() override {
    Rx::Interval(0.1).Subscribe([this] { ++*ticks; }).AddTo(*this);
    events.Delay(0.2).Subscribe([this] { ++*delayed; }).AddTo(gameObject());
  }
};

TEST(TimeOperators, StopWithTheirOwner) {
  World world;
  int ticks = 0, delayed = 0;
  auto& t = GameObject::Create("t").AddComponent<Ticker>();
  t.ticks = &ticks;
  t.delayed = &delayed;
  world.RunFrames(13);  // ticks at frames 7 and 13
  EXPECT_EQ(ticks, 2);
  t.events.OnNext(1);  // would land at frame 25
  Destroy(t.gameObject());
  // Long enough to pass the next tick at frame 19 and the delayed event at 25.
  world.RunFrames(40);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(world.scheduler.RunningCount(), 0u);
}

}  // namespace
}  // namespace eng
