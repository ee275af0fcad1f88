#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

struct ArcCase {
  int jumps;
  float e;
  Vec3 expected;  // from (0, 0, 0) to (8, 4, 2) with arcs of height 1
};

class JumpArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(JumpArc, FollowsTheLineWithOneParabolaPerJump) {
  const ArcCase c = GetParam();
  const Vec3 p = JumpTween::PointAt(Vec3(0), Vec3(8, 4, 2), 1.0f, c.jumps, c.e);
  EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, JumpArc,
    ::testing::Values(ArcCase{1, 0.0f, Vec3(0)}, ArcCase{1, 1.0f, Vec3(8, 4, 2)},
                      ArcCase{1, 0.5f, Vec3(4, 2 + 1, 1)},          // the top of the one arc
                      ArcCase{1, 0.25f, Vec3(2, 1 + 0.75f, 0.5f)},  // 4 f (1 - f) at 1/4
                      ArcCase{2, 0.25f, Vec3(2, 1 + 1, 0.5f)},      // the first arc's top
                      ArcCase{2, 0.5f, Vec3(4, 2, 1)},              // landed between arcs
                      ArcCase{0, 0.5f, Vec3(4, 3, 1)},              // none counts as one
                      ArcCase{3, 1.0f / 6.0f, Vec3(4.0f / 3, 2.0f / 3 + 1, 1.0f / 3)}));

TEST(JumpTween, FliesFromWhereTheTransformIsAtTheStartAndLandsExactly) {
  World world;
  Transform& t = GameObject::Create("Flyer").transform();
  t.SetPosition(Vec3(1, 0, 0));
  int completes = 0;
  Tweens::Jump(t, Vec3(5, 2, 0), 3.0f, 1, 2.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnComplete([&] { ++completes; });
  world.RunFor(0.25);
  t.SetPosition(Vec3(-3, 0, 0));  // moved before the delay ends: the flight starts here
  world.RunFor(0.25 + 1.0);       // halfway
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(t.position().y, 1.0f + 3.0f, 1e-3f);
  world.RunFor(1.0);
  EXPECT_EQ(t.position(), Vec3(5, 2, 0));
  EXPECT_EQ(completes, 1);
}

TEST(JumpTween, PausedAndKilledThroughItsTransformAndGoneWithIt) {
  World world;
  GameObject& go = GameObject::Create("Flyer");
  Transform& t = go.transform();
  Tweens::Jump(t, Vec3(10, 0, 0), 1.0f, 2, 1.0f);
  world.RunFor(0.3);
  EXPECT_TRUE(Tweens::IsTweening(t));
  EXPECT_EQ(Tweens::Pause(t), 1);
  const Vec3 held = t.position();
  world.RunFor(0.3);
  EXPECT_EQ(t.position(), held);
  EXPECT_EQ(Tweens::Kill(t), 1);
  EXPECT_FALSE(Tweens::IsTweening(t));

  Tweens::Jump(t, Vec3(0, 5, 0), 1.0f, 1, 1.0f);
  DestroyNow(go);
  world.RunFor(0.5);  // the tween ends with its transform, without touching it
}

}  // namespace
}  // namespace eng
