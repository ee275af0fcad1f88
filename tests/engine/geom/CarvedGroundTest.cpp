/*
 * Checks carving against areas worked out by hand. The CarvedGround tests fill a grid of square
 * blocks, subtract a stroke given as two end points and a radius, then compare the remaining area
 * and probe points on either side of the cut. The last test takes the same idea through
 * DestructibleGround and the 2D physics, where a falling drop shows whether the collider changed
 * along with the shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geom/CarvedGround.h"
#include "engine/geom/DestructibleGround.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr float PI = 3.14159265f;

TEST(CarvedGround, ACircleTakesItsAreaAcrossBlocksAndLeavesCleanOutlines) {
  CarvedGround g(Vec2(0.0f), 8, 6, 0.5f);
  g.Fill();
  EXPECT_NEAR(g.Area(), 4.0f * 3.0f, 1e-4f);
  // Centred on a corner shared by four blocks: each loses a quarter.
  const auto touched = g.Subtract({Vec2(2.0f, 1.5f), Vec2(2.0f, 1.5f), 0.4f});
  // The radius of 0.4 is less than the 0.5 block size, so the disc cannot reach past the four
  // blocks around its centre.
  EXPECT_EQ(touched.size(), 4u);
  EXPECT_NEAR(g.Area(), 12.0f - PI * 0.4f * 0.4f, 0.01f);
  EXPECT_FALSE(g.Contains(Vec2(2.0f, 1.5f)));
  EXPECT_FALSE(g.Contains(Vec2(2.3f, 1.7f)));
  EXPECT_TRUE(g.Contains(Vec2(2.5f, 1.5f)));
  for (int b = 0; b < g.BlockCount(); ++b)
    for (const auto& o : g.Outlines(b)) {
      ASSERT_GE(o.size(), 3u);
      for (size_t i = 0; i < o.size(); ++i) {
        // The modulo wraps to the first point, so the closing edge is measured too.
        const Vec2 d = o[(i + 1) % o.size()] - o[i];
        EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y), CarvedGround::MIN_POINT_SPACING * 0.99f);
      }
    }
}

TEST(CarvedGround, AStrokeCutsACapsuleAndAThinCutIsWidenedToABlock) {
  CarvedGround g(Vec2(-2.0f, -1.0f), 8, 4, 0.5f);
  g.Fill();
  g.Subtract({Vec2(-1.5f, 0.0f), Vec2(1.5f, 0.0f), 0.3f});
  // The capsule is a 3.0 by 0.6 rectangle plus two half discs of radius 0.3: 1.8 + 0.28 = 2.08
  // taken from 8.
  EXPECT_NEAR(g.Area(), 8.0f - (3.0f * 0.6f + PI * 0.09f), 0.02f);
  // A cut of radius 0.05 removes a quarter-block-radius disc at least.
  CarvedGround h(Vec2(0.0f), 4, 4, 0.5f);
  h.Fill();
  h.Subtract({Vec2(1.0f), Vec2(1.0f), 0.05f});
  // The expected disc is 0.5 across, one block: about 3.80 remains, where an unwidened cut would
  // leave 3.99.
  EXPECT_NEAR(h.Area(), 4.0f - PI * 0.25f * 0.25f, 0.01f);
  // A cut outside the ground changes nothing.
  EXPECT_TRUE(h.Subtract({Vec2(10.0f), Vec2(12.0f), 0.5f}).empty());
}

TEST(CarvedGround, FillKeepsTheGroundInsideTheGivenShapesOnly) {
  CarvedGround g(Vec2(0.0f), 4, 4, 0.5f);
  g.Fill({{Vec2(0.0f), Vec2(2.0f, 0.0f), Vec2(0.0f, 2.0f)}});  // a triangle over 16 blocks
  EXPECT_NEAR(g.Area(), 2.0f, 1e-3f);
  EXPECT_TRUE(g.Contains(Vec2(0.4f, 0.4f)));
  EXPECT_FALSE(g.Contains(Vec2(1.6f, 1.6f)));
}

// A drop resting on the ground stays there; carved away beneath, it falls through the hole.
TEST(DestructibleGround, ColliderFollowsTheCarvedOutline) {
  World world;
  GameObject& go = GameObject::Create("Ground");
  go.transform().SetPosition(Vec3(-2.0f, -2.0f, 0.0f));
  auto& ground = go.AddComponent<DestructibleGround>();
  ground.size = Vec2(4.0f, 2.0f);
  ground.Build();
  GameObject& drop = GameObject::Create("Drop");
  drop.transform().SetPosition(Vec3(0.0f, 0.5f, 0.0f));
  drop.AddComponent<Rigidbody2D>();
  drop.AddComponent<CircleCollider2D>().SetRadius(0.1f);
  world.RunFrames(90);
  EXPECT_NEAR(drop.transform().position().y, 0.1f, 0.03f);
  // The stroke runs through the full depth of 2, and its radius of 0.35 leaves room for the drop's
  // 0.1.
  EXPECT_GT(ground.CarveStroke(Vec2(0.0f, 0.0f), Vec2(0.0f, -2.0f), 0.35f), 0);
  world.RunFrames(90);
  EXPECT_LT(drop.transform().position().y, -2.0f);
}

}  // namespace
}  // namespace eng
