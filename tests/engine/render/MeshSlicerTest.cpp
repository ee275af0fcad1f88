#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/MeshSlicer.h"
#include "engine/render/Primitives.h"

namespace eng {
namespace {

// Every edge of a closed surface is shared by exactly two triangles, once each way.
bool Closed(const Mesh& m) {
  using P = std::tuple<long, long, long>;
  auto q = [](const Vec3& p) {
    return P{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
  };
  std::map<std::pair<P, P>, int> edges;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const P a = q(m.positions[m.indices[t + e]]), b = q(m.positions[m.indices[t + (e + 1) % 3]]);
      if (a == b) continue;
      ++edges[{a, b}];
    }
  int bad = 0;
  for (const auto& [e, n] : edges)
    if (n != 1 || edges.count({e.second, e.first}) == 0 || edges.at({e.second, e.first}) != 1) {
      ++bad;
    }
  if (bad) return false;
  return !edges.empty();
}

// An L-shaped prism, 2 x 2 with a 1 x 1 notch, 1 deep: not convex.
std::shared_ptr<Mesh> LPrism() {
  return Primitives::Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0f);
}

TEST(MeshSlicer, TheHalvesOfABoxAreClosedAndAddUpToIt) {
  auto box = Primitives::Box(Vec3(2.0f, 1.0f, 0.5f));
  EXPECT_NEAR(EnclosedVolume(*box), 1.0f, 1e-4f);
  struct Case {
    Vec3 point, normal;
    float positiveVolume;
  };
  for (const Case& c :
       {Case{Vec3(0.5f, 0, 0), Vec3(1, 0, 0), 0.25f}, Case{Vec3(0, 0.2f, 0), Vec3(0, 1, 0), 0.3f},
        Case{Vec3(0), glm::normalize(Vec3(1, 1, 0.3f)), 0.5f}}) {
    SCOPED_TRACE(c.positiveVolume);
    const auto cut = SliceMesh(*box, c.point, c.normal);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->capLoops, 1);
    EXPECT_NEAR(EnclosedVolume(*cut->positive), c.positiveVolume, 1e-4f);
    EXPECT_NEAR(EnclosedVolume(*cut->positive) + EnclosedVolume(*cut->negative), 1.0f, 1e-4f);
    EXPECT_TRUE(Closed(*cut->positive));
    EXPECT_TRUE(Closed(*cut->negative));
    // The cap is its own last submesh, facing out of its half.
    const SubMesh cap = cut->positive->GetSubMesh(cut->positive->SubMeshCount() - 1);
    ASSERT_GT(cap.indexCount, 0u);
    EXPECT_NEAR(glm::dot(cut->positive->normals[cut->positive->indices[cap.firstIndex]], c.normal),
                -1.0f, 1e-4f);
    for (const Vec3& p : cut->positive->positions)
      EXPECT_GE(glm::dot(p - c.point, c.normal), -1e-4f);
  }
}

TEST(MeshSlicer, APlaneMissingTheMeshCutsNothing) {
  auto box = Primitives::Box(Vec3(1.0f));
  EXPECT_FALSE(SliceMesh(*box, Vec3(0, 2, 0), Vec3(0, 1, 0)));
  EXPECT_FALSE(SliceMesh(*box, Vec3(0, 0.5f, 0), Vec3(0, 1, 0)));  // along a face
  EXPECT_FALSE(SliceMesh(*box, Vec3(0), Vec3(0)));
}

// Across both arms of the L the cut is two separate outlines, each capped; the halves stay
// closed and the volumes add up. Along the L it is one concave outline.
TEST(MeshSlicer, AConcaveMeshIsCappedOutlineByOutline) {
  auto l = LPrism();
  const float whole = EnclosedVolume(*l);
  EXPECT_NEAR(std::abs(whole), 3.0f, 1e-4f);
  for (auto [point, normal, loops] :
       {std::tuple{Vec3(0, 1.5f, 0), Vec3(0, 1, 0), 1},
        std::tuple{Vec3(0, 0, 0.1f), Vec3(0, 0, 1), 1},
        std::tuple{Vec3(0.5f, 0.5f, 0), glm::normalize(Vec3(1, 1, 0)), 1}}) {
    const auto cut = SliceMesh(*l, point, normal);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->capLoops, loops);
    EXPECT_NEAR(EnclosedVolume(*cut->positive) + EnclosedVolume(*cut->negative), whole, 1e-3f);
    EXPECT_TRUE(Closed(*cut->positive));
    EXPECT_TRUE(Closed(*cut->negative));
  }
  // A cut at x + y = 2.5 crosses only the two arm tips: two outlines.
  const auto tips = SliceMesh(*l, Vec3(1.25f, 1.25f, 0), glm::normalize(Vec3(1, 1, 0)));
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->capLoops, 2);
  EXPECT_NEAR(EnclosedVolume(*tips->positive) + EnclosedVolume(*tips->negative), whole, 1e-3f);
  EXPECT_TRUE(Closed(*tips->positive));
}

}  // namespace
}  // namespace eng
