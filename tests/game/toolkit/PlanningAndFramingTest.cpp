#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/toolkit/CameraFitWidth.h"
#include "game/toolkit/PlanGrid.h"

namespace mischief {
namespace {

using eng::Vec2;

TEST(PlanGrid, FindsTheWayRoundABlockedDiscToAGoalRegionAndPullsItTaut) {
  PlanGrid g = PlanGrid::Cover(-2, -2, 4, 4, 0.1f);
  EXPECT_EQ(g.nx, 40);
  g.MarkDisc(Vec2(0), 1.0f);
  EXPECT_TRUE(g.BlockedAt(Vec2(0.9f, 0)));
  EXPECT_FALSE(g.BlockedAt(Vec2(1.1f, 0)));
  EXPECT_TRUE(g.BlockedAt(Vec2(5, 0)));  // off the grid
  EXPECT_FALSE(g.Clear(Vec2(0, -1.8f), Vec2(0, 1.8f)));

  // To any cell within 0.3 of (0, 1.6), from (0, -1.6): round the disc.
  const auto goal = [&](int i, int k) {
    return glm::length(g.Centre(i, k) - Vec2(0, 1.6f)) < 0.3f;
  };
  std::vector<Vec2> path = FindGridPath(g, Vec2(0, -1.6f), goal);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), Vec2(0, -1.6f));
  EXPECT_LT(glm::length(path.back() - Vec2(0, 1.6f)), 0.3f);
  const std::vector<Vec2> pulled = PullPath(g, path);
  EXPECT_LT(pulled.size(), path.size());
  for (size_t i = 1; i < pulled.size(); ++i) EXPECT_TRUE(g.Clear(pulled[i - 1], pulled[i]));

  // Walled off: no way.
  g.MarkRect(Vec2(0), Vec2(4, 0.2f), 0);
  EXPECT_TRUE(FindGridPath(g, Vec2(0, -1.6f), goal).empty());
  // Toward a point the path ends exactly there.
  const auto toPoint = FindGridPath(g, Vec2(-1.5f, -1.6f), Vec2(1.5f, -1.5f));
  ASSERT_FALSE(toPoint.empty());
  EXPECT_EQ(toPoint.back(), Vec2(1.5f, -1.5f));
}

TEST(CameraFitWidth, AnOrthographicCamerasSizeGrowsOnANarrowScreenToKeepItsWidth) {
  eng::World world;
  eng::Screen::SetSize(540, 1170);
  eng::GameObject& go = eng::GameObject::Create("Cam");
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  auto& fit = go.AddComponent<CameraFitWidth>();
  fit.orthographicSize = 4.0f;
  EXPECT_FLOAT_EQ(fit.OrthographicSizeFor(9.0f / 16.0f), 4.0f);
  EXPECT_FLOAT_EQ(fit.OrthographicSizeFor(0.8f), 4.0f);  // wider: its own
  world.Frame();
  // The camera draws wider; the size it is given stays as designed, so nothing widens twice.
  EXPECT_NEAR(cam.ViewOrthographicSize(), 4.0f * (9.0f / 16.0f) / (540.0f / 1170.0f), 1e-4f);
  EXPECT_EQ(cam.orthographicSize, 4.0f);
  EXPECT_EQ(cam.fieldOfView, 60.0f);  // the perspective field is left alone
  eng::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace mischief
