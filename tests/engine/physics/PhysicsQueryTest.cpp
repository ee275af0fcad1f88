/*
 * Checks rays, sweeps and overlaps against known shapes, through PhysicsWorld and through the
 * adapters for particles and scene raycasts. QueryTest lines up three objects along one ray, so
 * the expected hit follows from which of them a layer mask, a trigger setting or a change lets
 * through. Mostly no step runs between building the scene and asking, which means that a query
 * itself has to pick up new, moved and destroyed colliders. The shape and texture tests use their
 * own geometry, with expected values worked out from sizes, scale and uv.
 */
#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsParticleQuery.h"
#include "engine/physics/PhysicsSceneRaycaster.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // Along +z: a solid box on layer 8 at z = 5, a trigger on layer 0 at z = 2, a ball on layer 9
  // at z = 10.
  void SetUp() override {
    // With their half sizes taken off, the ray enters the trigger at 1.5, this box at 4.5 and the
    // ball at 9.5.
    near = &Box("near", Vec3(0, 0, 5));
    near->layer = 8;
    trigger = &Box("trigger", Vec3(0, 0, 2));
    trigger->GetComponent<BoxCollider>()->SetTrigger(true);
    far = &Ball("far", Vec3(0, 0, 10));
    far->layer = 9;
  }
  const Ray ray{Vec3(0.0f), Vec3(0, 0, 1)};
  GameObject* near = nullptr;
  GameObject* trigger = nullptr;
  GameObject* far = nullptr;
};

TEST_F(QueryTest, RaycastReportsTheFirstHit) {
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(ray, 100.0f, hit, Layers::ALL, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(physics.Raycast(ray, 4.0f, hit, Layers::ALL, QueryTriggerInteraction::Ignore))
      << "out of reach";
  // The shorthands of the current world agree; their default layers skip "Ignore Raycast".
  near->layer = Layers::IGNORE_RAYCAST;
  ASSERT_TRUE(Physics::Raycast(ray, 100.0f, hit, Physics::DEFAULT_RAYCAST_LAYERS,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), far);
}

// Queries between steps skip the sync while nothing changed, so each kind of change must still
// show in the very next query: a code move, a destruction, a new collider.
TEST_F(QueryTest, EveryChangeBetweenStepsShowsInTheNextQuery) {
  RaycastHit hit;
  // Returns the nearest solid object, or null on a miss. It runs no frame, so a result can change
  // only through what the test did since the last call.
  auto first = [&] {
    return physics.Raycast(ray, 100.0f, hit, Layers::ALL, QueryTriggerInteraction::Ignore)
               ? hit.gameObject()
               : nullptr;
  };
  ASSERT_EQ(first(), near);
  ASSERT_EQ(first(), near);  // nothing changed
  near->transform().SetPosition(Vec3(3, 0, 5));
  EXPECT_EQ(first(), far) << "moved out of the ray by code";
  near->transform().SetPosition(Vec3(0, 0, 5));
  EXPECT_EQ(first(), near) << "moved back";
  GameObject& wall = Box("wall", Vec3(0, 0, 1));
  EXPECT_EQ(first(), &wall) << "a new collider";
  // Destroy is used rather than DestroyNow: the wall must vanish from queries as soon as it is
  // marked.
  Destroy(wall);
  EXPECT_EQ(first(), near) << "being destroyed";
}

TEST_F(QueryTest, LayerMaskAndTriggerSwitch) {
  struct Case {
    const char* name;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* expected;  // nullptr: no hit
  };
  const Case cases[] = {
      {"everything", Layers::ALL, QueryTriggerInteraction::Collide, true, "trigger"},
      {"triggers ignored", Layers::ALL, QueryTriggerInteraction::Ignore, true, "near"},
      {"global says yes", Layers::ALL, QueryTriggerInteraction::UseGlobal, true, "trigger"},
      {"global says no", Layers::ALL, QueryTriggerInteraction::UseGlobal, false, "near"},
      {"only layer 9", Layers::Bit(9), QueryTriggerInteraction::Collide, true, "far"},
      {"all but layer 8", ~Layers::Bit(8), QueryTriggerInteraction::Ignore, true, "far"},
      {"empty layer", Layers::Bit(20), QueryTriggerInteraction::Collide, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Matters for the UseGlobal cases. The others set it to true to show that an explicit Ignore
    // wins over it.
    physics.queriesHitTriggers = c.globalHitsTriggers;
    RaycastHit hit;
    bool got = physics.Raycast(ray, 100.0f, hit, c.mask, c.triggers);
    ASSERT_EQ(got, c.expected != nullptr);
    if (got) {
      EXPECT_EQ(hit.gameObject()->name, c.expected);
    }
    // The sphere covers z from 1 to 11 and so reaches all three objects. It can touch more than
    // the ray's first hit, hence the search for the expected one among the results.
    auto touched = physics.OverlapSphere(Vec3(0, 0, 6), 5.0f, c.mask, c.triggers);
    if (c.expected) {
      EXPECT_NE(std::find_if(touched.begin(), touched.end(),
                             [&](Collider* col) { return col->gameObject().name == c.expected; }),
                touched.end());
    } else {
      EXPECT_TRUE(touched.empty());
    }
  }
}

TEST_F(QueryTest, RaycastAllSortedAndSphereCast) {
  auto all = physics.RaycastAll(ray, 100.0f, Layers::ALL, QueryTriggerInteraction::Collide);
  // The results are sorted by distance, so the order below is near to far whatever the creation
  // order was.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject(), trigger);
  EXPECT_EQ(all[1].gameObject(), near);
  EXPECT_EQ(all[2].gameObject(), far);
  EXPECT_NEAR(all[2].distance, 9.5f, 1e-3f);

  // A sphere of radius 1 passing beside the box at x = 1.2 still grazes it; a ray does not.
  Ray side{Vec3(1.2f, 0, 0), Vec3(0, 0, 1)};
  RaycastHit hit;
  EXPECT_FALSE(physics.Raycast(side, 100.0f, hit, Layers::Bit(8), QueryTriggerInteraction::Ignore));
  // The box ends at x = 0.5, which is 0.7 beside the path. The sphere touches its front edge when
  // its centre is sqrt(1 - 0.49) = 0.71 short of z = 4.5, so the distance travelled is about 3.79.
  ASSERT_TRUE(
      physics.SphereCast(side, 1.0f, hit, 100.0f, Layers::Bit(8), QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_GT(hit.distance, 3.5f);
  EXPECT_LT(hit.distance, 4.5f);
}

TEST_F(QueryTest, BodySweepSkipsItself) {
  auto& dot = Ball("dot", Vec3(0.5f, 0, 0), 0.5f);  // beside the ray line: grazes near and far
  auto& rb = Dynamic(dot);
  rb.SetKinematic(true);
  RaycastHit hit;
  // The sweep starts inside the body's own collider, which must not count as a hit at distance 0.
  ASSERT_TRUE(rb.SweepTest(Vec3(0, 0, 1), hit, 100.0f, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f) << "sphere front at 0.5 meets the box face at 4.5";
  // With triggers included, the trigger's face at 1.5 comes before the box.
  ASSERT_TRUE(rb.SweepTest(Vec3(0, 0, 1), hit, 100.0f, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject(), trigger);
  // Nothing but the body itself lies this way, so the sweep has to miss.
  EXPECT_FALSE(rb.SweepTest(Vec3(0, 0, -1), hit, 100.0f));
}

TEST_F(QueryTest, QueriesSeeMovesAndSkipDestroyedObjects) {
  near->transform().SetPosition(Vec3(0, 0, 7));  // moved by code, no step in between
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(ray, 100.0f, hit, Layers::ALL, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  Destroy(*near);
  ASSERT_TRUE(physics.Raycast(ray, 100.0f, hit, Layers::ALL, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject(), far);
  // The sphere sits where the destroyed box was, and the trigger and the ball are out of its
  // reach, so a hit could only be the old box.
  auto touched = physics.OverlapSphere(Vec3(0, 0, 7), 0.6f);
  EXPECT_TRUE(touched.empty());

  // Particles see solid colliders along a segment, not triggers.
  PhysicsParticleQuery particles(physics);
  ParticleHit ph;
  EXPECT_FALSE(particles.Raycast(Vec3(0.0f), Vec3(0, 0, 9), ph)) << "ends before the ball";
  // The segment now reaches past 9.5, where the ball begins. The trigger on the way is passed
  // over.
  ASSERT_TRUE(particles.Raycast(Vec3(0.0f), Vec3(0, 0, 12), ph));
  EXPECT_EQ(ph.object, far);
  EXPECT_NEAR(ph.point.z, 9.5f, 1e-3f);
}

// Each shape's size, centre, direction and scale, measured by a ray straight down onto it.
TEST(ColliderShapeTest, ShapesHaveTheirSize) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    float x;    // where the ray comes down
    float top;  // expected hit height; below -50: a miss
  };
  CollisionMesh tetra;
  // The slanted face satisfies x + y / 2 + z = 1, so the surface under x = 0.05 is 1.9 high at z =
  // 0 and 1.88 at the ray's z of 0.01.
  tetra.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 2, 0}};
  tetra.indices = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
  const Case cases[] = {
      {"box scaled",
       [](GameObject& g) {
         // Scale multiplies the size: 2 * 3 = 6 high, with half of it above the centre.
         g.transform().SetLocalScale(Vec3(1, 3, 1));
         g.AddComponent<BoxCollider>().SetSize(Vec3(1, 2, 1));
       },
       0.0f, 3.0f},
      {"box centre", [](GameObject& g) { g.AddComponent<BoxCollider>().SetCenter(Vec3(0, 1, 0)); },
       0.0f, 1.5f},
      {"sphere takes the largest scale",
       [](GameObject& g) {
         // A sphere cannot be squashed, so the z scale of 2 sets the radius and the 0.5 on y does
         // not lower the top.
         g.transform().SetLocalScale(Vec3(1, 0.5f, 2));
         g.AddComponent<SphereCollider>().SetRadius(1.0f);
       },
       0.0f, 2.0f},
      {"capsule cap along x",
       [](GameObject& g) {
         auto& c = g.AddComponent<CapsuleCollider>();
         c.SetDirection(CapsuleCollider::Direction::X);
         c.SetRadius(0.5f);
         // The height includes both caps, so the capsule reaches x = 2 and the cap's centre is at
         // 4 / 2 - 0.5 = 1.5. The ray at 1.9 is 0.4 beyond that.
         c.SetHeight(4.0f);
       },
       1.9f, 0.3f},  // on the round cap: sqrt(0.5^2 - 0.4^2)
      {"capsule where the cap starts",
       [](GameObject& g) {
         auto& c = g.AddComponent<CapsuleCollider>();
         c.SetDirection(CapsuleCollider::Direction::X);
         c.SetRadius(0.5f);
         // At x = 1.5 the ray comes down on the cap's centre, where the full radius is still
         // there.
         c.SetHeight(4.0f);
       },
       1.5f, 0.5f},
      {"capsule beyond its length",
       [](GameObject& g) {
         auto& c = g.AddComponent<CapsuleCollider>();
         c.SetDirection(CapsuleCollider::Direction::X);
         // Half the height is 2, so a ray at 2.1 passes the end.
         c.SetHeight(4.0f);
       },
       2.1f, -100.0f},
      {"convex mesh",
       [&](GameObject& g) {
         auto& m = g.AddComponent<MeshCollider>();
         m.SetConvex(true);
         m.SetMesh(tetra);
       },
       0.05f, 1.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps earlier shapes out of the ray. No frame is run, so the
    // query must see the collider just added.
    World world;
    auto& go = GameObject::Create(c.name);
    c.make(go);
    RaycastHit hit;
    bool got =
        world.System<PhysicsWorld>().Raycast(Ray{Vec3(c.x, 10, 0.01f), Vec3(0, -1, 0)}, 20.0f, hit);
    if (c.top < -50.0f) {
      EXPECT_FALSE(got);
      continue;
    }
    ASSERT_TRUE(got);
    EXPECT_NEAR(hit.point.y, c.top, 0.02f);
  }
}

TEST_F(QueryTest, TextureCoordinateOfAMeshHit) {
  // A unit quad in the xy plane, uv = xy, scaled by 4 and placed at z = 1.
  CollisionMesh quad;
  quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  auto& wall = GameObject::Create("wall");
  wall.transform().SetPosition(Vec3(-1, -1, 1));
  // The wall now spans -1 to 3 in x and y, so uv = (position + 1) / 4.
  wall.transform().SetLocalScale(Vec3(4.0f));
  wall.AddComponent<MeshCollider>().SetMesh(quad);
  struct Case {
    Vec2 at;  // ray start in x, y
    Vec2 uv;
    int triangle;
  };
  // The ray at (0, -0.5) gives uv (0.25, 0.125). Triangle 0 holds the points with v below u and
  // triangle 1 those above. The third point lies on the shared diagonal and is expected as
  // triangle 0.
  const Case cases[] = {{{0.0f, -0.5f}, {0.25f, 0.125f}, 0},
                        {{-0.5f, 2.0f}, {0.125f, 0.75f}, 1},
                        {{2.9f, 2.9f}, {0.975f, 0.975f}, 0}};
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Ray{Vec3(c.at, 0.0f), Vec3(0, 0, 1)}, 10.0f, hit));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_EQ(hit.triangleIndex, c.triangle);
    EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
    // The sign is left open, so the test does not depend on which side of the quad the normal
    // points to.
    EXPECT_NEAR(std::abs(hit.normal.z), 1.0f, 1e-4f);
  }

  // Repeats the first case through the scene's raycast interface, to check that object, uv and
  // distance survive the conversion to SceneRaycastHit.
  PhysicsSceneRaycaster raycaster(physics);
  SceneRaycastHit sh;
  ASSERT_TRUE(
      raycaster.Raycast(Ray{Vec3(0.0f, -0.5f, 0.0f), Vec3(0, 0, 1)}, 10.0f, Layers::ALL, sh));
  EXPECT_EQ(sh.object.Get(), &wall);
  EXPECT_NEAR(sh.textureCoord.x, 0.25f, 1e-4f);
  EXPECT_NEAR(sh.distance, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace eng::test
