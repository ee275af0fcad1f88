#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawBatcher.h"

namespace eng {
namespace {

// One triangle with a colour per vertex and a second submesh over the same vertices.
Mesh Triangle() {
  Mesh m;
  m.positions = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
  m.normals = {Vec3(1, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 0)};
  m.uvs = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)};
  m.colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 0.5f)};
  m.indices = {0, 1, 2, 2, 1, 0};
  m.subMeshes = {{0, 3}, {3, 3}};
  m.MarkChanged();
  return m;
}

// Vertices land in the world with the object's matrix (normals by its inverse transpose, so a
// stretched object keeps them perpendicular), tinted, and each object's indices are offset to
// its own vertices.
TEST(DrawBatcherTest, PlacesVerticesAndOffsetsIndices) {
  const Mesh tri = Triangle();
  Mesh plain;  // no normals, uvs or colours: up, zero and white
  plain.positions = {Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0)};
  plain.indices = {0, 1, 2};
  DrawBatcher b;
  b.Begin();
  const Mat4 stretch = glm::scale(glm::translate(Mat4(1.0f), Vec3(5, 0, 0)), Vec3(2, 1, 1));
  const SubMesh r0 = b.Append(tri, tri.GetSubMesh(1), stretch, Vec4(0.5f, 1, 1, 1));
  const SubMesh r1 = b.Append(plain, plain.GetSubMesh(0), Mat4(1.0f), Vec4(1));
  b.End();

  EXPECT_EQ(r0.firstIndex, 0u);
  EXPECT_EQ(r0.indexCount, 3u);
  EXPECT_EQ(r1.firstIndex, 3u);
  ASSERT_EQ(b.vertices().size(), 6u);
  EXPECT_EQ(b.indices(), (std::vector<uint32_t>{2, 1, 0, 3, 4, 5}));
  const BatchVertex& v = b.vertices()[1];
  EXPECT_EQ(v.position, Vec3(7, 0, 0));
  EXPECT_NEAR(glm::length(glm::normalize(v.normal) - Vec3(1, 0, 0)), 0.0f, 1e-6f);
  EXPECT_NEAR(v.normal.x, 0.5f, 1e-6f);  // as the per-object path's normal matrix gives it
  EXPECT_EQ(v.uv, Vec2(1, 0));
  EXPECT_EQ(v.color[1], 255);
  EXPECT_EQ(v.color[0], 0);
  EXPECT_EQ(b.vertices()[2].color[3], 128);
  EXPECT_EQ(v.tint, Vec4(0.5f, 1, 1, 1));
  const BatchVertex& w = b.vertices()[4];
  EXPECT_EQ(w.normal, Vec3(0, 1, 0));
  EXPECT_EQ(w.uv, Vec2(0));
  EXPECT_EQ(w.color[0] + w.color[1] + w.color[2] + w.color[3], 4 * 255);
}

// A pass that repeats the last one leaves the stream as it is; a change rebuilds (and marks
// for upload) only from the first object that differs.
TEST(DrawBatcherTest, KeepsTheUnchangedFrontBetweenPasses) {
  Mesh a = Triangle(), c = Triangle();
  const Mat4 at1 = glm::translate(Mat4(1.0f), Vec3(1, 0, 0));
  DrawBatcher b;
  auto run = [&](const Mat4& second, bool withThird) {
    b.Begin();
    b.Append(a, a.GetSubMesh(0), Mat4(1.0f), Vec4(1));
    b.Append(c, c.GetSubMesh(0), second, Vec4(1));
    if (withThird) b.Append(a, a.GetSubMesh(1), Mat4(1.0f), Vec4(1));
    b.End();
  };
  run(Mat4(1.0f), true);
  EXPECT_TRUE(b.Changed());
  EXPECT_EQ(b.firstChangedVertex(), 0u);

  run(Mat4(1.0f), true);
  EXPECT_FALSE(b.Changed());
  EXPECT_EQ(b.vertices().size(), 9u);

  run(at1, true);  // the second object moved
  EXPECT_EQ(b.firstChangedVertex(), 3u);
  EXPECT_EQ(b.firstChangedIndex(), 3u);
  EXPECT_EQ(b.vertices()[3].position, Vec3(1, 0, 0));
  EXPECT_EQ(b.indices()[6], 8u);  // the third object (indices 2, 1, 0) follows the rebuilt second

  run(at1, false);  // one object fewer: the front is still right
  EXPECT_FALSE(b.Changed());
  EXPECT_EQ(b.vertices().size(), 6u);
  EXPECT_EQ(b.indices().size(), 6u);

  c.positions[0] = Vec3(0, 0, 3);  // edited in place: its new version tells
  c.MarkChanged();
  run(at1, false);
  EXPECT_EQ(b.firstChangedVertex(), 3u);
  EXPECT_EQ(b.vertices()[3].position, Vec3(1, 0, 3));
}

TEST(DrawBatcherTest, OnlySmallMeshesFit) {
  Mesh m;
  EXPECT_FALSE(DrawBatcher::Fits(m));
  m.positions.resize(DrawBatcher::MAX_VERTICES);
  EXPECT_TRUE(DrawBatcher::Fits(m));
  m.positions.emplace_back(0.0f);
  EXPECT_FALSE(DrawBatcher::Fits(m));
}

}  // namespace
}  // namespace eng
