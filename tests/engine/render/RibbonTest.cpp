/*
 * Checks how a line of points becomes a triangle strip turned towards a viewer, and how a trail
 * gathers such points from a moving object. The ribbon tests call the mesh builder directly; the
 * trail test drives a World frame by frame and reads back the points the trail would hand on for
 * drawing.
 */
#include <gtest/gtest.h>

#include "engine/render/Ribbon.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

TEST(RibbonTest, StripFacesTheViewerWithWidthAlongTheLine) {
  Mesh m;
  const std::vector<RibbonPoint> pts = {{Vec3(0, 0, 0), 0.2f, Color(1, 0, 0, 1)},
                                        {Vec3(1, 0, 0), 0.4f, Color(0, 0, 1, 1)},
                                        {Vec3(2, 0, 0), 0.6f, Color(0, 1, 0, 1)}};
  const Vec3 viewer(1, 0, -5);
  BuildRibbon(pts, viewer, false, m);
  // Each point gives two vertices and each of the two segments two triangles: 3 * 2 = 6 and 2 * 2
  // = 4.
  ASSERT_EQ(m.VertexCount(), 6u);
  ASSERT_EQ(m.TriangleCount(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(m.positions[2 * i], m.positions[2 * i + 1]), pts[i].width, 1e-5f);
    EXPECT_EQ(m.colors[2 * i], pts[i].color);
  }
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]];
    // The cross product follows the index order, so swapping two indices would turn the normal
    // away from the viewer.
    const Vec3 face =
        glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
    EXPECT_GT(glm::dot(face, viewer - a), 0.0f);  // front side towards the viewer
  }
  BuildRibbon({pts[0]}, viewer, false, m);  // one point: nothing to draw
  EXPECT_EQ(m.TriangleCount(), 0u);
  BuildRibbon(pts, viewer, true, m);  // a loop closes back to the first point
  // The closing segment adds two triangles to the four of the open strip.
  EXPECT_EQ(m.TriangleCount(), 6u);
}

TEST(TrailTest, PointsFollowTheObjectAndExpireInGameTime) {
  World world;
  auto& go = GameObject::Create("comet");
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  trail.startWidth = 1.0f;
  trail.endWidth = 0.0f;
  for (int i = 0; i < 30; ++i) {  // 0.5 s moving 0.2 per frame
    go.transform().SetPosition(Vec3(0.2f * i, 0, 0));
    world.Frame();
  }
  const size_t moving = trail.positionCount();
  // At 60 Hz, 0.5 s is 30 frames, and each 0.2 step exceeds minVertexDistance, so about one point
  // per frame is alive.
  EXPECT_GE(moving, 29u);
  EXPECT_LE(moving, 31u);
  auto pts = trail.RibbonPoints();
  ASSERT_GE(pts.size(), 2u);
  EXPECT_EQ(pts.front().position, go.transform().position());
  EXPECT_NEAR(pts.front().width, 1.0f, 1e-5f);
  EXPECT_LT(pts.back().width, 0.1f);  // the oldest point is nearly expired

  // Standing still adds nothing; after `time` seconds everything is gone.
  world.RunFor(0.6);
  EXPECT_LE(trail.positionCount(), 1u);
  trail.Clear();
  trail.emitting = false;
  world.Frame();
  EXPECT_EQ(trail.positionCount(), 0u);
  EXPECT_TRUE(trail.RibbonPoints().empty());
}

}  // namespace
}  // namespace eng
