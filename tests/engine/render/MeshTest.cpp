#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Triangulate.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

struct PrimitiveCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vec3 expectedSize;
  // Outward means away from this axis or point: normals of round shapes point away from it.
  bool convex;
};
// Test output names the case, not its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
  *os << c.name;
}

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Arrays aligned, indices in range, unit normals, uvs in 0..1, bounds as documented (within
// sizeTolerance), and each triangle's winding faces the way its normals point (the renderer
// culls by winding, so a flipped triangle would vanish).
void ExpectConsistent(const Mesh& mesh, const PrimitiveCase& c, float sizeTolerance) {
  ASSERT_GT(mesh.TriangleCount(), 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.VertexCount());
  for (const Vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (const Vec2& uv : mesh.uvs) {
    EXPECT_GE(uv.x, -1e-5f);
    EXPECT_LE(uv.x, 1.0f + 1e-5f);
    EXPECT_GE(uv.y, -1e-5f);
    EXPECT_LE(uv.y, 1.0f + 1e-5f);
  }
  const Vec3 size = mesh.bounds().Size();
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(size[k], c.expectedSize[k], sizeTolerance) << "axis " << k;
  EXPECT_NEAR(glm::length(mesh.bounds().Center()), 0.0f, sizeTolerance);

  const Vec3 centre = mesh.bounds().Center();
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vec3 a = mesh.positions[mesh.indices[t]];
    const Vec3 b = mesh.positions[mesh.indices[t + 1]];
    const Vec3 cc = mesh.positions[mesh.indices[t + 2]];
    const Vec3 face = glm::cross(b - a, cc - a);
    const Vec3 n = mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                   mesh.normals[mesh.indices[t + 2]];
    ASSERT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    if (c.convex) {
      const Vec3 mid = (a + b + cc) / 3.0f;
      ASSERT_GT(glm::dot(n, mid - centre), 0.0f) << "triangle " << t / 3 << " faces inwards";
    }
  }
}

TEST_P(PrimitiveTest, GeometryIsConsistent) {
  ExpectConsistent(*GetParam().make(), GetParam(), 1e-3f);
}

// Round primitives carry coarser variants for small screen sizes: each one is itself a sound
// mesh of nearly the same extent, and the smaller the mesh is seen, the fewer triangles it gets.
TEST_P(PrimitiveTest, CoarserVariantsKeepTheShape) {
  const PrimitiveCase& c = GetParam();
  auto mesh = c.make();
  EXPECT_EQ(&mesh->ForScreenSize(1e6f), mesh.get()) << "seen large, the mesh is itself";
  size_t previous = mesh->TriangleCount();
  for (float pixels = 400.0f; pixels >= 1.0f; pixels *= 0.8f) {
    const Mesh& m = mesh->ForScreenSize(pixels);
    EXPECT_LE(m.TriangleCount(), previous) << pixels << " px";
    previous = m.TriangleCount();
    if (&m != mesh.get()) {
      ExpectConsistent(m, c, 0.05f * glm::length(c.expectedSize));
      if (HasFailure()) return;
    }
  }
  EXPECT_EQ(mesh->lods().empty(), previous == mesh->TriangleCount());
  // Once the mesh is edited its variants no longer stand for it.
  mesh->MarkChanged();
  EXPECT_EQ(&mesh->ForScreenSize(1.0f), mesh.get());
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box", [] { return Primitives::Box(Vec3(1, 2, 3)); }, Vec3(1, 2, 3), true},
        PrimitiveCase{"RoundedBox", [] { return Primitives::RoundedBox(Vec3(2, 1, 1), 0.2f, 3); },
                      Vec3(2, 1, 1), true},
        PrimitiveCase{"Sphere", [] { return Primitives::Sphere(0.5f); }, Vec3(1), true},
        PrimitiveCase{"Capsule", [] { return Primitives::Capsule(0.5f, 2.0f); }, Vec3(1, 2, 1),
                      true},
        PrimitiveCase{"Cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f); }, Vec3(1, 2, 1),
                      true},
        PrimitiveCase{"Cone", [] { return Primitives::Cone(0.5f, 1.0f); }, Vec3(1, 1, 1), true},
        PrimitiveCase{"Plane", [] { return Primitives::Plane(4, 6, 3); }, Vec3(4, 0, 6), false},
        PrimitiveCase{"Quad", [] { return Primitives::Quad(2, 1); }, Vec3(2, 1, 0), false},
        // Not convex, but its normals point away from the ring through the tube's centre.
        PrimitiveCase{"Torus", [] { return Primitives::Torus(0.5f, 0.2f); }, Vec3(1.4f, 0.4f, 1.4f),
                      false},
        PrimitiveCase{"ExtrudedL",
                      [] {
                        return Primitives::Extrude(
                            {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}}, 0.5f);
                      },
                      Vec3(2, 2, 0.5f), false}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitivesTest, TorusNormalsPointAwayFromTubeCentre) {
  auto mesh = Primitives::Torus(1.0f, 0.25f, 24, 12);
  for (size_t i = 0; i < mesh->VertexCount(); ++i) {
    const Vec3 p = mesh->positions[i];
    const Vec3 ring = glm::normalize(Vec3(p.x, 0, p.z));
    EXPECT_NEAR(glm::distance(p, ring + mesh->normals[i] * 0.25f), 0.0f, 1e-4f);
  }
}

TEST(PrimitivesTest, QuadFacesMinusZWithTextureTopAtTop) {
  auto q = Primitives::Quad(1, 1);
  for (size_t i = 0; i < q->VertexCount(); ++i) {
    EXPECT_EQ(q->normals[i], Vec3(0, 0, -1));
    // uv v = 0 is the texture's top row, so it must sit at the quad's top edge.
    EXPECT_NEAR(q->uvs[i].y, 0.5f - q->positions[i].y, 1e-6f);
  }
}

float TrianglesArea(const std::vector<Vec2>& pts, const std::vector<uint32_t>& tris) {
  float sum = 0;
  for (size_t i = 0; i < tris.size(); i += 3)
    sum += SignedArea({pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]});
  return sum;
}

// Concave outlines (an arrow, a comb with deep notches, collinear points) in both windings:
// n - 2 triangles, all counter-clockwise, covering exactly the polygon's area.
TEST(TriangulateTest, ConcaveOutlinesInBothWindings) {
  const std::vector<std::vector<Vec2>> shapes = {
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},  // arrow notch
      {{0, 0},
       {5, 0},
       {5, 3},
       {4, 3},
       {4, 1},
       {3, 1},
       {3, 3},
       {2, 3},
       {2, 1},
       {1, 1},
       {1, 3},
       {0, 3}},                                  // comb
      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},  // collinear point
  };
  for (auto shape : shapes)
    for (int flip = 0; flip < 2; ++flip) {
      if (flip) std::reverse(shape.begin(), shape.end());
      const auto tris = Triangulate(shape);
      SCOPED_TRACE(testing::Message() << "shape of " << shape.size() << " flip " << flip);
      EXPECT_LE(tris.size() / 3, shape.size() - 2);
      EXPECT_GE(tris.size() / 3, shape.size() - 3);  // a collinear point may be dropped
      for (size_t i = 0; i < tris.size(); i += 3)
        EXPECT_GT(SignedArea({shape[tris[i]], shape[tris[i + 1]], shape[tris[i + 2]]}), 0.0f);
      EXPECT_NEAR(TrianglesArea(shape, tris), std::abs(SignedArea(shape)), 1e-4f);
    }
}

TEST(TriangulateTest, DegenerateOutlinesGiveNothing) {
  EXPECT_TRUE(Triangulate({}).empty());
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(Primitives::Extrude({{0, 0}, {1, 0}}, 1.0f)->indices.empty());
}

// The coarsest variant whose limit covers the size is drawn; variants are made on first use,
// once; one that cannot stand in (no triangles, other submeshes, nothing built) leaves the
// mesh itself.
TEST(MeshTest, LodPicksTheCoarsestVariantThatCoversTheSize) {
  auto full = Primitives::Box();
  full->SetLods({});  // plain mesh: no variants of its own
  auto mid = Primitives::Box(), coarse = Primitives::Box();
  int builds = 0;
  full->SetLods({{mid, 100.0f, nullptr}, {nullptr, 40.0f, [&] {
                                            ++builds;
                                            return coarse;
                                          }}});
  EXPECT_EQ(builds, 0);
  const struct {
    float pixels;
    const Mesh* expected;
  } cases[] = {{500.0f, full.get()}, {100.5f, full.get()},  {100.0f, mid.get()},
               {41.0f, mid.get()},   {40.0f, coarse.get()}, {0.0f, coarse.get()}};
  for (const auto& c : cases) EXPECT_EQ(&full->ForScreenSize(c.pixels), c.expected) << c.pixels;
  EXPECT_EQ(builds, 1);

  auto twoParts = Primitives::Box();
  twoParts->subMeshes = {{0, 6}, {6, 30}};
  full->SetLods({{twoParts, 50.0f, nullptr}});
  EXPECT_EQ(&full->ForScreenSize(10.0f), full.get());
  full->SetLods({{nullptr, 50.0f, [] { return std::shared_ptr<Mesh>(); }}});
  EXPECT_EQ(&full->ForScreenSize(10.0f), full.get());
  EXPECT_EQ(&full->ForScreenSize(10.0f), full.get());  // a failed build is not retried into a crash
}

TEST(MeshTest, RecalculateNormalsAndAppendKeepFacesOutward) {
  auto box = Primitives::Box();
  Mesh merged;
  // A mirrored copy would turn inside out without the winding swap.
  merged.Append(*box, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));
  for (size_t t = 0; t < merged.indices.size(); t += 3) {
    const Vec3 a = merged.positions[merged.indices[t]];
    const Vec3 face = glm::cross(merged.positions[merged.indices[t + 1]] - a,
                                 merged.positions[merged.indices[t + 2]] - a);
    EXPECT_GT(glm::dot(face, merged.normals[merged.indices[t]]), 0.0f);
    EXPECT_GT(glm::dot(face, a), 0.0f);
  }
  const uint64_t before = merged.version();
  merged.RecalculateNormals();
  EXPECT_NE(merged.version(), before);
  for (const Vec3& n : merged.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
}

// A mesh with two shapes on a renderer, weights by index and by name.
class BlendShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh = Primitives::Quad(1, 1);
    BlendShape up{"Up", std::vector<Vec3>(mesh->VertexCount(), Vec3(0, 1, 0)), {}};
    BlendShape right{"Right", std::vector<Vec3>(mesh->VertexCount(), Vec3(2, 0, 0)), {}};
    mesh->blendShapes = {up, right};
    auto& go = GameObject::Create("face");
    renderer = &go.AddComponent<MeshRenderer>(mesh);
  }
  World world;
  std::shared_ptr<Mesh> mesh;
  MeshRenderer* renderer = nullptr;
};

TEST_F(BlendShapeTest, WeightsByIndexAndNameDeformACopy) {
  EXPECT_EQ(renderer->RenderMesh(), mesh.get());  // no weight: the base mesh itself
  renderer->SetBlendShapeWeight(0, 50.0f);
  EXPECT_TRUE(renderer->SetBlendShapeWeight("Right", 100.0f));
  EXPECT_FALSE(renderer->SetBlendShapeWeight("Missing", 100.0f));
  const Mesh* drawn = renderer->RenderMesh();
  ASSERT_NE(drawn, mesh.get());
  for (size_t i = 0; i < mesh->VertexCount(); ++i)
    EXPECT_EQ(drawn->positions[i], mesh->positions[i] + Vec3(2.0f, 0.5f, 0.0f));
  EXPECT_NEAR(drawn->bounds().Center().y, 0.5f, 1e-6f);
  EXPECT_EQ(mesh->positions[0], Vec3(-0.5f, 0.5f, 0.0f));  // the shared mesh is untouched

  // Driven through the animation interface, and read back.
  EXPECT_TRUE(renderer->SetAnimatedFloat("blendShape.Up", 0.0f));
  float w = -1;
  EXPECT_TRUE(renderer->GetAnimatedFloat("blendShape.Up", w));
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(renderer->RenderMesh()->positions[0], mesh->positions[0] + Vec3(2.0f, 0.0f, 0.0f));
  renderer->SetBlendShapeWeight(1, 0.0f);
  EXPECT_EQ(renderer->RenderMesh(), mesh.get());
}

TEST_F(BlendShapeTest, OutOfRangeIndexIsIgnored) {
  renderer->SetBlendShapeWeight(5, 100.0f);
  renderer->SetBlendShapeWeight(-1, 100.0f);
  EXPECT_EQ(renderer->GetBlendShapeWeight(5), 0.0f);
  EXPECT_EQ(renderer->RenderMesh(), mesh.get());
}

TEST_F(BlendShapeTest, BaseMeshEditReachesTheDeformedCopy) {
  renderer->SetBlendShapeWeight(0, 100.0f);
  renderer->RenderMesh();
  mesh->positions[0] = Vec3(10, 0, 0);
  mesh->MarkChanged();
  EXPECT_EQ(renderer->RenderMesh()->positions[0], Vec3(10, 1, 0));
}

// Seen small, a deformed mesh is the coarser variant with the same weights; a variant whose
// blend shapes do not match the base mesh's is passed over.
TEST_F(BlendShapeTest, SmallOnScreenTheVariantIsDeformed) {
  auto coarse = Primitives::Quad(2, 2);
  coarse->blendShapes = mesh->blendShapes;
  mesh->SetLods({{coarse, 10.0f, nullptr}});
  renderer->SetBlendShapeWeight("Right", 50.0f);
  const Mesh* near = renderer->RenderMesh(100.0f);
  EXPECT_EQ(near->positions[0], mesh->positions[0] + Vec3(1, 0, 0));
  const Mesh* far = renderer->RenderMesh(5.0f);
  EXPECT_EQ(far->positions[0], coarse->positions[0] + Vec3(1, 0, 0));
  EXPECT_TRUE(far->lods().empty());
  renderer->SetBlendShapeWeight("Right", 0.0f);
  EXPECT_EQ(renderer->RenderMesh(5.0f), coarse.get());

  coarse->blendShapes.pop_back();
  renderer->SetBlendShapeWeight("Right", 50.0f);
  EXPECT_EQ(renderer->RenderMesh(5.0f)->positions[0], mesh->positions[0] + Vec3(1, 0, 0));
}

}  // namespace
}  // namespace eng
