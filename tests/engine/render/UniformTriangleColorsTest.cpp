#include <gtest/gtest.h>

#include "engine/render/UniformTriangleColors.h"

namespace eng {
namespace {

TEST(UniformTriangleColorsTest, OnlyGradientsNeedInterpolation) {
  const Color red(1, 0, 0, 1), faint(1, 0, 0, 0.5f);
  Batch2D empty;
  EXPECT_TRUE(UniformTriangleColors(empty));

  Batch2D quads;
  quads.AddQuad(Vec2(0), Vec2(10), red);
  quads.AddQuad(Vec2(5), Vec2(20), faint);  // another colour, but one per quad
  EXPECT_TRUE(UniformTriangleColors(quads));

  // Shared vertices with different colours, seen only through the second triangle's indices.
  const Vertex2D v[] = {{Vec2(0), Vec2(0), red},
                        {Vec2(1, 0), Vec2(0), red},
                        {Vec2(1), Vec2(0), red},
                        {Vec2(0, 1), Vec2(0), faint}};
  const uint32_t oneColour[] = {0, 1, 2};
  const uint32_t gradient[] = {0, 1, 2, 0, 2, 3};
  Batch2D a, b;
  a.Add(v, 4, oneColour, 3);
  b.Add(v, 4, gradient, 6);
  EXPECT_TRUE(UniformTriangleColors(a));
  EXPECT_FALSE(UniformTriangleColors(b));
}

}  // namespace
}  // namespace eng
