/*
 * Table tests for two pieces of drag geometry. Each ray is passed to My3DMath::RayIntersectPlane,
 * and its return value, output point and log lines are compared with the row. AreaDragConstraint
 * is then asked to clamp points, first with its default box and then with a moved box and other
 * axes switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "game/toolkit/AreaDragConstraint.h"
#include "game/toolkit/My3DMath.h"

namespace mischief {
namespace {

using eng::Vec3;

TEST(RayIntersectPlaneTest, OneSidedTable) {
  struct Case {
    const char* name;
    Vec3 origin, direction, planePoint, normal;
    bool hit;
    Vec3 point;
  };
  // A hit needs the ray to run along the normal, not against it. In the slanted row both the
  // direction and the way to the plane measure 10 along the normal, so t is 1 and the point is (0,
  // 10, -5) + (2, -10, 5) = (2, 0, 0).
  const Case cases[] = {
      {"down onto a floor whose normal points down",
       {0, 10, 0},
       {0, -1, 0},
       {0, 0.3f, 0},
       {0, -1, 0},
       true,
       {0, 0.3f, 0}},
      {"slanted ray, unnormalised direction",
       {0, 10, -5},
       {2, -10, 5},
       {0, 0, 0},
       {0, -1, 0},
       true,
       {2, 0, 0}},
      {"plane behind the origin is still met (no sign test)",
       {0, 0, 0},
       {0, -1, 0},
       {0, 5, 0},
       {0, -1, 0},
       true,
       {0, 5, 0}},
      {"normal facing the camera never meets",
       {0, 10, 0},
       {0, -1, 0},
       {0, 0, 0},
       {0, 1, 0},
       false,
       {0, 0, 0}},
      {"parallel ray misses", {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, -1, 0}, false, {0, 0, 0}},
      {"grazing below the threshold misses",
       {0, 1, 0},
       {1, -1e-6f, 0},
       {0, 0, 0},
       {0, -1, 0},
       false,
       {0, 0, 0}},
  };
  std::vector<std::string> lines;
  auto previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    // No row expects 7s, so a miss passes only if the call itself resets the point to zero.
    Vec3 out{7, 7, 7};
    EXPECT_EQ(My3DMath::RayIntersectPlane(out, c.origin, c.direction, c.planePoint, c.normal),
              c.hit);
    EXPECT_NEAR(glm::length(out - c.point), 0.0f, 1e-4f);
    EXPECT_EQ(lines,
              c.hit ? std::vector<std::string>{} : std::vector<std::string>{"No intersection"});
  }
  eng::SetLogSink(previous);
}

TEST(AreaDragConstraintTest, DefaultsClampXAndZOnly) {
  AreaDragConstraint area;
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{5, 9, -7}, {1, 9, -3}},
      {{-5, -9, 7}, {-1, -9, 3}},
      {{0.5f, 0, 2.5f}, {0.5f, 0, 2.5f}},
  };
  for (const Case& c : cases) {
    const Vec3 got = area.ConstraintPosition(c.in);
    EXPECT_EQ(got, c.out);
  }
  // x now starts at 10 - 1, so 0 becomes 9; y ends at 1.5, so 5 is cut to that; z is unclamped and
  // 100 passes through.
  area.center = {10, 1, 0};
  area.isYDirection = true;
  area.isZDirection = false;
  EXPECT_EQ(area.ConstraintPosition({0, 5, 100}), Vec3(9, 1.5f, 100));
}

}  // namespace
}  // namespace mischief
