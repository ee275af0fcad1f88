/*
 * Checks that a paintable surface sets up its own texture and collider, and that a physics ray hit
 * turns into changed texels at the right spot. Both tests take their plane from Ground(), whose
 * components awake once its scope ends. The painting test then steps the world, casts a ray, hands
 * the hit to PaintAtHit and reads back the pixels and the dirty rectangle.
 */
#include <gtest/gtest.h>

#include "engine/paint/PaintableSurface.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

class PaintableSurfaceTest : public ::testing::Test {
 protected:
  // A 4 x 2 ground plane at the origin with a 128 x 64 paintable texture.
  PaintableSurface& Ground() {
    // Width, height and fill are set after AddComponent, so awaking waits until this scope closes
    // and the values are in place.
    World::DeferAwake defer(world);
    GameObject& go = GameObject::Create("Ground");
    shared = Material::Create();
    go.AddComponent<MeshRenderer>(Primitives::Plane(4.0f, 2.0f), shared);
    auto& s = go.AddComponent<PaintableSurface>();
    s.width = 128;
    s.height = 64;
    s.fill = Color(0.2f, 0.8f, 0.2f, 1.0f);
    return s;
  }
  World world;
  std::shared_ptr<Material> shared;
};

TEST_F(PaintableSurfaceTest, BindsItsTextureAndGetsARayCollider) {
  PaintableSurface& s = Ground();
  auto* r = s.gameObject().GetComponent<MeshRenderer>();
  EXPECT_EQ(r->material().GetTexture("_MainTex"), s.texture());
  ASSERT_NE(s.gameObject().GetComponent<MeshCollider>(), nullptr);
  // 128 texels over 4 units and 64 over 2 both give 32.
  EXPECT_NEAR(s.TexelsPerUnit(), 32.0f, 1e-3f);
  // The shared material is left alone: other renderers do not get this paint.
  EXPECT_EQ(shared->GetTexture("_MainTex"), nullptr);
}

TEST_F(PaintableSurfaceTest, PaintsWhereARayHitsIt) {
  PaintableSurface& s = Ground();
  // Drops what the initial fill marked, so the dirty rectangle compared below comes from the stamp
  // alone.
  s.texture()->ClearDirty();
  world.Frame();
  // World (1, 0, 0.5) on a 4 x 2 plane is uv (0.75, 0.75): texel (96, 48).
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vec3(1, 5, 0.5f), Vec3(0, -1, 0)}, hit));
  PaintBrush b;
  b.mode = BrushMode::Erase;
  b.radius = 3.0f;
  b.hardness = 1.0f;
  Texture::DirtyRect touched;
  ASSERT_TRUE(s.PaintAtHit(hit, b, &touched));
  EXPECT_EQ(s.texture()->GetPixel(96, 48).a, 0.0f);
  EXPECT_EQ(s.texture()->GetPixel(90, 48).a, 1.0f);
  EXPECT_LE(touched.x1 - touched.x0, 8);
  EXPECT_EQ(s.texture()->dirty().x0, touched.x0);

  // A hit on something else paints nothing.
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<MeshCollider>().SetMesh(
      PaintableSurface::CollisionMeshOf(*Primitives::Plane(1.0f, 1.0f)));
  // This object stands above the plane, so the downward ray meets it before the ground.
  other.transform().SetPosition(Vec3(-1.5f, 0.5f, 0));
  world.Frame();
  ASSERT_TRUE(Physics::Raycast(Ray{Vec3(-1.5f, 5, 0), Vec3(0, -1, 0)}, hit));
  EXPECT_FALSE(s.PaintAtHit(hit, b));
}

}  // namespace
}  // namespace eng
