/*
 * Checks the paint surface wrapped round a character's head: the mapping between texture
 * coordinates and points on the head, ray hits that report those coordinates, and paint landing
 * where the ray struck. The physics system is created before the layer is added, and a frame runs
 * before the tests begin. The number 3 given to AddTo is the physics layer that the ray's mask
 * selects.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/HeadPaintLayer.h"

namespace mischief {
namespace {

using eng::Vec2;
using eng::Vec3;

class HeadPaintLayerTest : public ::testing::Test {
 protected:
  HeadPaintLayerTest() {
    world.System<eng::PhysicsWorld>();
    ch = CharacterBuilder().Controller(nullptr).Build("Victim");
    layer = &HeadPaintLayer::AddTo(ch, 3);
    world.Frame();
  }
  eng::World world;
  Character ch;
  HeadPaintLayer* layer = nullptr;
};

TEST_F(HeadPaintLayerTest, TheFaceIsTheTexturesMiddleAndTheSeamIsAtTheBack) {
  const Vec3 c = layer->Centre();
  EXPECT_NEAR(layer->radius, CharacterSizes::HEAD_RADIUS, 1e-4f);
  // The character looks along +z: its face is u = 0.5, the back of its head u = 0 (or 1).
  EXPECT_GT((layer->PointAt({0.5f, 0.5f}) - c).z, 0.99f * layer->radius);
  EXPECT_LT((layer->PointAt({0.0f, 0.5f}) - c).z, -0.99f * layer->radius);
  EXPECT_GT((layer->PointAt({0.5f, 0.9f}) - c).y, 0.9f * layer->radius);
  // Round trip from texture to head and back. The samples stay away from u = 0 and 1, which name
  // the same seam, so either could come back.
  for (Vec2 uv : {Vec2(0.5f), Vec2(0.41f, 0.62f), Vec2(0.58f, 0.37f), Vec2(0.2f, 0.5f)}) {
    const Vec2 back = layer->UvAt(layer->PointAt(uv));
    EXPECT_NEAR(back.x, uv.x, 1e-4f);
    EXPECT_NEAR(back.y, uv.y, 1e-4f);
  }
}

TEST_F(HeadPaintLayerTest, ARayAtTheHeadReportsTheSameTextureCoordinateAndPaintLandsThere) {
  // From in front, just beside the features, straight at the cheek.
  const Vec2 cheek(0.58f, 0.42f);
  const Vec3 on = layer->PointAt(cheek);
  eng::RaycastHit hit;
  // Starts half a unit out along the surface normal and shoots straight back, with a mask for
  // layer 3 alone.
  ASSERT_TRUE(eng::Physics::Raycast(on + 0.5f * layer->NormalAt(cheek), -layer->NormalAt(cheek),
                                    hit, 2.0f, eng::Layers::Bit(3)));
  EXPECT_TRUE(layer->Owns(hit));
  EXPECT_EQ(hit.gameObject()->tag, "Target");
  EXPECT_NEAR(hit.textureCoord.x, cheek.x, 0.01f);
  EXPECT_NEAR(hit.textureCoord.y, cheek.y, 0.01f);
  const eng::Color red(1, 0, 0, 1);
  layer->PaintAt(hit.point, layer->Brush(0.02f, red));
  const eng::Texture& t = *layer->surface->texture();
  // A texture coordinate becomes a pixel by scaling with the texture's size; it is read after the
  // paint has gone on.
  const eng::Color c = t.GetPixel(int(cheek.x * t.width()), int(cheek.y * t.height()));
  EXPECT_GT(c.r, 0.95f);
  EXPECT_LT(c.g, 0.05f);
  // Untouched skin elsewhere.
  EXPECT_NEAR(t.GetPixel(10, t.height() / 2).g, ch.look.skin.g, 0.01f);
}

TEST_F(HeadPaintLayerTest, TheFeaturesColliderTakesTheFaceAsItsShapesHaveItNow) {
  ASSERT_TRUE(layer->featuresCollider);
  layer->UpdateCollider();
  const eng::CollisionMesh* open = layer->featuresCollider->mesh();
  ASSERT_NE(open, nullptr);
  // A copy, because UpdateCollider may refill the same mesh; comparing through the pointer would
  // then compare it with itself.
  const std::vector<Vec3> openPositions = open->positions;
  ch.SetFace("EyesClosed", 100.0f);
  layer->UpdateCollider();
  EXPECT_NE(layer->featuresCollider->mesh()->positions, openPositions);
  EXPECT_EQ(layer->featuresCollider->gameObject().layer, 3);
}

}  // namespace
}  // namespace mischief
