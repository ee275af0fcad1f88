#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Curve.h"

namespace eng {
namespace {

TEST(CurveTest, EasesBetweenTwoKeys) {
  struct Case {
    KeyEase ease;
    float at;
    float expected;
  } cases[] = {
      {KeyEase::Linear, 0.25f, 2.5f}, {KeyEase::Smooth, 0.25f, 1.5625f},
      {KeyEase::Smooth, 0.5f, 5.0f},  {KeyEase::Step, 0.99f, 0.0f},
      {KeyEase::Linear, -1.0f, 0.0f},  // before the first key: first value
      {KeyEase::Linear, 2.0f, 10.0f},  // after the last key: last value
  };
  for (const auto& c : cases) {
    Curve<float> k;
    k.Add(0.0f, 0.0f, c.ease).Add(1.0f, 10.0f);
    EXPECT_NEAR(k.Evaluate(c.at), c.expected, 1e-4f) << static_cast<int>(c.ease) << " @" << c.at;
  }
}

TEST(CurveTest, HermiteFollowsTangentsAndHitsKeys) {
  // Flat tangents: a smooth S; steep out-tangent overshoots early.
  Curve<float> flat;
  flat.Add(Key<float>{0.0f, 0.0f, KeyEase::Hermite, 0.0f, 0.0f});
  flat.Add(Key<float>{2.0f, 1.0f, KeyEase::Hermite, 0.0f, 0.0f});
  EXPECT_NEAR(flat.Evaluate(1.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(flat.Evaluate(2.0f), 1.0f, 1e-6f);
  Curve<float> steep;
  steep.Add(Key<float>{0.0f, 0.0f, KeyEase::Hermite, 0.0f, 5.0f});
  steep.Add(Key<float>{1.0f, 1.0f, KeyEase::Hermite, 0.0f, 0.0f});
  EXPECT_GT(steep.Evaluate(0.5f), 1.0f);
  // Tangent scales with segment length: the slope at the start is the tangent (units/s).
  EXPECT_NEAR((steep.Evaluate(0.001f) - steep.Evaluate(0.0f)) / 0.001f, 5.0f, 0.05f);
}

TEST(CurveTest, KeysAddedOutOfOrderAreSorted) {
  Curve<float> k;
  k.Add(1.0f, 10.0f).Add(0.0f, 0.0f).Add(0.5f, 2.0f);
  EXPECT_NEAR(k.Evaluate(0.25f), 1.0f, 1e-5f);
  EXPECT_NEAR(k.Evaluate(0.75f), 6.0f, 1e-5f);
}

TEST(CurveTest, QuaternionKeysTakeTheShortArc) {
  Curve<Quat> k;
  k.Add(0.0f, Euler(0, 170, 0)).Add(1.0f, Euler(0, -170, 0));
  // Half way is 180 degrees (through the short 20-degree arc), not 0.
  EXPECT_NEAR(AngleBetween(k.Evaluate(0.5f), Euler(0, 180, 0)), 0.0f, 0.05f);
}

TEST(AnimationClipTest, LengthAndLocalTime) {
  AnimationClip clip("c");
  clip.Position("").Add(0.0f, VEC3_ZERO).Add(0.8f, VEC3_ONE);
  EXPECT_FLOAT_EQ(clip.Length(), 0.8f);  // from the keys when unset
  clip.length = 2.0f;
  EXPECT_FLOAT_EQ(clip.LocalTime(5.0f, true), 1.0f);
  EXPECT_FLOAT_EQ(clip.LocalTime(5.0f, false), 2.0f);
  EXPECT_FLOAT_EQ(clip.LocalTime(-1.0f, false), 0.0f);
}

}  // namespace
}  // namespace eng
