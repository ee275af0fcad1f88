/*
 * Plays single tweens in a simulated world and checks their values, callbacks, loops, targets and
 * lifetimes. A test makes tweens, runs the world for a chosen time and reads the variable or
 * component that the tween writes. Many set a linear ease so that a midpoint is simply the start
 * plus the played share of the distance. Values move only when the world runs frames or a tween is
 * told to complete, so the timing does not depend on the machine.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// A world at 60 Hz; tweens made before the first frame start at time 0, so after n frames a
// tween has played n/60 s.
class TweenTest : public ::testing::Test {
 protected:
  World world;
  void Seconds(double s) { world.RunFor(s); }
};

TEST_F(TweenTest, FloatValueAtChosenTimesThenExactEndAndOneCompletion) {
  float v = 0.0f;
  int completes = 0, kills = 0;
  std::vector<std::string> order;
  // The returned handle is kept to query the tween later; playing does not depend on it, as other
  // tests drop theirs.
  auto tw = Tween::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; })
                .SetEase(Ease::Linear)
                .OnComplete([&] {
                  order.push_back("complete");
                  ++completes;
                })
                .OnKill([&] {
                  order.push_back("kill");
                  ++kills;
                });
  Seconds(0.25);
  EXPECT_NEAR(v, 2.5f, 1e-4f);
  EXPECT_NEAR(tw.Elapsed(), 0.25f, 1e-4f);
  Seconds(0.5);
  EXPECT_NEAR(v, 7.5f, 1e-4f);
  EXPECT_TRUE(tw.IsPlaying());
  Seconds(0.25);  // frame 60: the last frame
  EXPECT_EQ(v, 10.0f);
  // A natural end counts as a kill as well: OnKill follows OnComplete, and each runs once.
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
  Seconds(1.0);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tw.IsActive());
  tw.Kill();  // the handle stays safe
  tw.Complete();
  tw.SetEase(Ease::InQuad).Pause();
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndIsExactForAwkwardValues) {
  float v = 0.0f;
  Tween::Value(0.1f, 0.7f, 0.3f, [&](float x) { v = x; });
  Seconds(0.15);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so the value is 0.1 + 0.45 = 0.55; a linear ease
  // would give 0.4.
  EXPECT_NEAR(v, 0.1f + 0.6f * 0.75f, 1e-4f);
  Seconds(0.15);
  // Compared exactly: the last frame has to give the end value itself, not a start plus distance
  // that may round differently.
  EXPECT_EQ(v, 0.7f);
}

// One row of the loop table: a 0 to 10 tween of one second per loop is read after `at` seconds. A
// loop count of -1 means endless.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  double at;
  float expected;
  bool active;
};
// Test output names the case, not its bytes.
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.name;
}

class Loops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loops, ValueAtTime) {
  // This fixture has no world of its own and Tween::Value takes none as an argument, so one has to
  // exist before the tween is made.
  World world;
  const auto& c = GetParam();
  // Starts outside the 0 to 10 range, so a tween that never wrote cannot pass for one that ended
  // at 0.
  float v = -1.0f;
  auto tw = Tween::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; })
                .SetEase(Ease::Linear)
                .SetLoops(c.loops, c.type);
  world.RunFor(c.at);
  EXPECT_NEAR(v, c.expected, 1e-3f);
  EXPECT_EQ(tw.IsActive(), c.active);
}

// At 1.25 s the second loop is a quarter done: Restart gives 2.5, while Yoyo runs back from 10 to
// 7.5. Incremental adds the distance again in each loop, so 1.5 s gives 10 + 5 = 15. Yoyo ends at
// the start after an even number of loops and at the end after an odd number. The names also
// become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(LoopCase{"Restart_mid2nd", LoopType::Restart, 2, 1.25, 2.5f, true},
                      LoopCase{"Restart_end", LoopType::Restart, 2, 2.0, 10.0f, false},
                      LoopCase{"Yoyo_mid2nd", LoopType::Yoyo, 2, 1.25, 7.5f, true},
                      LoopCase{"Yoyo_evenEndsAtStart", LoopType::Yoyo, 2, 2.0, 0.0f, false},
                      LoopCase{"Yoyo_oddEndsAtEnd", LoopType::Yoyo, 3, 3.0, 10.0f, false},
                      LoopCase{"Incremental_mid2nd", LoopType::Incremental, 2, 1.5, 15.0f, true},
                      LoopCase{"Incremental_end", LoopType::Incremental, 2, 2.0, 20.0f, false},
                      LoopCase{"RestartForever", LoopType::Restart, -1, 3.25, 2.5f, true},
                      LoopCase{"YoyoForever", LoopType::Yoyo, -1, 3.25, 7.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  float v = 1.0f;
  int updates = 0;
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { ++updates; });
  Seconds(0.25);
  // OnUpdate stays silent during the delay, not only the setter.
  EXPECT_EQ(updates, 0);
  v = 3.0f;  // changed during the delay: the tween starts from here
  Seconds(0.5);
  // 0.75 s less the 0.5 s delay is half of the tween: from 3 to 5 that gives 4. A start value read
  // at creation would give 1 + 2 = 3.
  EXPECT_NEAR(v, 4.0f, 1e-4f);
  Seconds(0.25);
  EXPECT_EQ(v, 5.0f);
}

// Makes its tween inside Start, that is during a frame, while the other tests make theirs between
// frames.
class Starter : public Component {
 public:
  int64_t doneFrame = 0;
  void Start() override {
    Tweens::MoveX(transform(), 1.0f, 0.5f).OnComplete([this] { doneFrame = Time::FrameCount(); });
  }
};

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInThatFrame) {
  auto& s = GameObject::Create("s").AddComponent<Starter>();
  world.RunFrames(40);
  // 0.5 s is 30 frames, counted from frame 1.
  EXPECT_EQ(s.doneFrame, 31);  // started at frame 1, like a 0.5 s wait
}

TEST_F(TweenTest, TransformMovesScalesAndSingleAxes) {
  auto& parent = GameObject::Create("p");
  parent.transform().SetPosition({10, 0, 0});
  auto& child = GameObject::Create("c", &parent.transform());
  auto& t = child.transform();
  Tweens::Move(t, {11, 2, 0}, 1.0f).SetEase(Ease::Linear);
  Tweens::Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  auto& other = GameObject::Create("o").transform();
  other.SetLocalPosition({1, 1, 1});
  Tweens::MoveLocalY(other, 5.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::MoveZ(other, -1.0f, 1.0f).SetEase(Ease::Linear);  // another axis at once
  Seconds(0.5);
  // Move takes a world position: the parent stands at x = 10, so halfway to 11 is 10.5 in the
  // world and 0.5 locally.
  EXPECT_NEAR(t.position().x, 10.5f, 1e-4f);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(t.localScale().y, 2.0f, 1e-4f);
  EXPECT_NEAR(other.localPosition().y, 3.0f, 1e-4f);
  EXPECT_NEAR(other.localPosition().z, 0.0f, 1e-4f);
  // Neither single-axis tween may touch x or write back an old value for the other's axis;
  // otherwise two of them could not run on one transform.
  EXPECT_NEAR(other.localPosition().x, 1.0f, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(other.localPosition(), Vec3(1, 5, -1));
}

// Angles are compared through DeltaAngle, since the same heading may be read back as -45 or 315.
TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedNot) {
  auto& a = GameObject::Create("a").transform();
  a.SetEulerAngles({0, 350, 0});
  Tweens::Rotate(a, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);  // 20 degrees, through 0
  auto& b = GameObject::Create("b").transform();
  Tweens::RotateQuaternion(b, AngleAxis(270.0f, VEC3_UP), 1.0f).SetEase(Ease::Linear);
  auto& c = GameObject::Create("c").transform();
  Tweens::Rotate(c, {0, 270, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(DeltaAngle(a.eulerAngles().y, 0.0f), 0.0f, 1e-2f);
  EXPECT_NEAR(DeltaAngle(b.eulerAngles().y, -45.0f), 0.0f, 1e-2f);  // -90 the short way
  // FastBeyond360 turns by the numbers given, so half of 270 is 135, where the short way would be
  // at -45.
  EXPECT_NEAR(DeltaAngle(c.eulerAngles().y, 135.0f), 0.0f, 1e-2f);  // +270 the long way
  Seconds(0.5);
  EXPECT_NEAR(AngleBetween(a.rotation(), Euler(0, 10, 0)), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(b.rotation(), AngleAxis(270.0f, VEC3_UP)), 0.0f, 1e-2f);
}

// The smallest Colored component: fades reach it through GetColor and SetColor alone, and the test
// can read the stored colour directly.
class Swatch : public Component, public Colored {
 public:
  Color color{1, 0, 0, 1};
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
};

TEST_F(TweenTest, ColourAndAlphaFadesThroughColored) {
  auto& s = GameObject::Create("s").AddComponent<Swatch>();
  Tweens::Fade(s, 0.0f, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(s.color.a, 0.5f, 1e-4f);
  Tweens::ColorTo(s, Color(0, 0, 1, 0.25f), 0.5f).SetEase(Ease::Linear);
  Seconds(0.25);
  // The colour tween starts from red 1 and is halfway after 0.25 s of its 0.5 s. Red is the
  // channel to check here, as the running fade concerns alpha.
  EXPECT_NEAR(s.color.r, 0.5f, 1e-4f);
  Seconds(0.25);
  // Both end on this frame; the later tween runs after the fade and has the last word.
  EXPECT_EQ(s.color, Color(0, 0, 1, 0.25f));
  // Kill returns how many tweens it ended; finished ones no longer count for their target.
  EXPECT_EQ(Tweens::Kill(s), 0);
}

TEST_F(TweenTest, KillPauseAndPlayByTarget) {
  auto& a = GameObject::Create("a").transform();
  auto& b = GameObject::Create("b").transform();
  int completes = 0, kills = 0;
  Tweens::MoveX(a, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tweens::Scale(a, 2.0f, 1.0f).OnComplete([&] { ++completes; });
  auto onB = Tweens::MoveX(b, 10.0f, 1.0f);
  Seconds(0.5);
  // Pause returns the number of tweens it held. A paused tween is still active, just not playing.
  EXPECT_EQ(Tweens::Pause(b), 1);
  EXPECT_FALSE(onB.IsPlaying());
  EXPECT_TRUE(onB.IsActive());
  float bx = b.position().x;
  EXPECT_EQ(Tweens::Kill(a), 2);
  float ax = a.position().x;
  Seconds(0.5);
  EXPECT_EQ(completes, 0);
  // A plain Kill runs OnKill but not OnComplete. Two tweens were killed, but only the first has an
  // OnKill callback.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(a.position().x, ax);
  EXPECT_EQ(b.position().x, bx);
  EXPECT_FALSE(Tweens::IsTweening(a));
  Tweens::Play(b);
  Seconds(0.5);
  EXPECT_EQ(b.position().x, 10.0f);  // paused time did not count

  Tweens::MoveX(a, -5.0f, 1.0f).OnComplete([&] { ++completes; });
  // The tween has not played a single frame yet, but completing it still writes the end value.
  EXPECT_EQ(Tweens::Kill(a, true), 1);  // complete: end value and callback
  EXPECT_EQ(a.position().x, -5.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DroppedWithItsTargetWithoutCallbacks) {
  auto& go = GameObject::Create("victim");
  int calls = 0;
  auto move = Tweens::MoveX(go.transform(), 5.0f, 1.0f)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
  float v = 0.0f;
  // Tween::Value knows only its setter, not an object, so SetLink is what ties its life to go. The
  // move above is tied through its transform.
  auto linked = Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetLink(go);
  Seconds(0.25);
  int before = calls;
  float vBefore = v;
  DestroyNow(go);
  Seconds(1.0);  // the transform's memory is gone after this frame: ASan watches
  // Even OnKill is not called when the target is destroyed, so cleanup that must happen then
  // cannot rely on it.
  EXPECT_EQ(calls, before);
  EXPECT_EQ(v, vBefore);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(linked.IsActive());
  // The dropped tweens have to leave the system too, not merely report themselves inactive.
  EXPECT_EQ(world.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenWhenLoopingForever) {
  float v = 0.0f;
  int completes = 0;
  auto tw = Tween::Value(0.0f, 4.0f, 1.0f, [&](float x) { v = x; })
                .SetLoops(-1, LoopType::Yoyo)
                .OnComplete([&] { ++completes; });
  Seconds(1.5);  // second loop, going back
  tw.Complete();
  // An endless tween has no last loop, so Complete finishes the current one. The second Yoyo loop
  // runs from 4 back to 0.
  EXPECT_EQ(v, 0.0f);  // the end of a backward loop
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
  // A scale of 0 stops scaled time altogether, so only a tween on unscaled time can advance.
  world.clock.timeScale = 0.0;
  float scaled = 0.0f, unscaled = 0.0f;
  Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
  Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { unscaled = x; })
      .SetEase(Ease::Linear)
      .SetUnscaled();
  Seconds(0.5);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
  auto& t = GameObject::Create("t").transform();
  t.SetPosition({1, 1, 1});
  Tweens::Move(t, {0, 2, 0}, 0.5f).SetRelative();
  Seconds(0.5);
  // The offset is added to the position at the start: (1, 1, 1) + (0, 2, 0). Taken as an absolute
  // target it would end at (0, 2, 0).
  EXPECT_EQ(t.position(), Vec3(1, 3, 1));
}

}  // namespace
}  // namespace eng
