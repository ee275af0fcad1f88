/*
 * Builds small 2D scenes, runs them for some game seconds or queries them as they stand, and
 * compares positions, hits and contact reports with values worked out from the geometry. The
 * fixture owns one world and exposes its physics system; its helpers make objects with a collider
 * but no body, so a test adds a Rigidbody2D where something should move. Contact reports flow from
 * the physics system into recorder components, which write text lines to one shared log that a
 * test reads whole or filtered by object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Turns contact callbacks into lines such as "ball>CollisionEnter:ground", the reporting object
// first. Enter collisions are also copied into enters, so a test can look at their contact
// normals.
class Recorder2D final : public Component, public CollisionListener2D {
 public:
  explicit Recorder2D(std::vector<std::string>* log) : log_(log) {}
  std::vector<Collision2D> enters;
  void OnCollisionEnter2D(const Collision2D& c) override {
    enters.push_back(c);
    Add("CollisionEnter", c.gameObject);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c.gameObject); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.gameObject); }
  void OnTriggerEnter2D(Collider2D& o) override { Add("TriggerEnter", &o.gameObject()); }
  void OnTriggerStay2D(Collider2D& o) override { Add("TriggerStay", &o.gameObject()); }
  void OnTriggerExit2D(Collider2D& o) override { Add("TriggerExit", &o.gameObject()); }

 private:
  // Compares with the last line of the shared log, so two recorders reporting in turn break up
  // each other's runs of Stays; Of() squashes again after filtering.
  void Add(const char* kind, GameObject* other) {
    // Repeated Stays are squashed so logs read as sequences.
    std::string s = gameObject().name + ">" + kind + ":" + other->name;
    if (log_->empty() || log_->back() != s) log_->push_back(s);
  }
  std::vector<std::string>* log_;
};

class Physics2DTest : public ::testing::Test {
 public:
  Physics2DTest() { world.clock.fixedFrameTime = Clock::FIXED_STEP; }

  GameObject& Box(const char* name, Vec2 pos, Vec2 size) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(Vec3(pos, 0.0f));
    go.AddComponent<BoxCollider2D>().SetSize(size);
    return go;
  }
  GameObject& Circle(const char* name, Vec2 pos, float r = 0.5f) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(Vec3(pos, 0.0f));
    go.AddComponent<CircleCollider2D>().SetRadius(r);
    return go;
  }
  // One unit thick and centred at y -0.5, so the top surface is y 0 and a ball of radius 0.5 rests
  // with its centre at 0.5.
  GameObject& Ground() { return Box("ground", Vec2(0, -0.5f), Vec2(40, 1)); }
  // Picks out one object's lines in order. The ">" in the prefix keeps "ball" from matching a name
  // such as "ball2".
  std::vector<std::string> Of(const std::string& who) const {
    std::vector<std::string> out;
    for (auto& s : log)
      if (s.rfind(who + ">", 0) == 0 && (out.empty() || out.back() != s)) out.push_back(s);
    return out;
  }

  std::vector<std::string> log;  // before the world, which may still report while torn down
  World world;
  Physics2DWorld& physics = world.System<Physics2DWorld>();
};

// restY is the surface height under x 0 plus the ball's radius of 0.5: box and chain have it at
// 0.5, giving 1.0, and the notch floor is at 0, giving 0.5.
TEST_F(Physics2DTest, BodiesRestOnEveryGroundShape) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> makeGround;
    float restY;
  };
  const Case cases[] = {
      {"box", [](GameObject& g) { g.AddComponent<BoxCollider2D>().SetSize(Vec2(10, 1)); },
       0.5f + 0.5f},
      {"chain",
       [](GameObject& g) {
         g.AddComponent<EdgeCollider2D>().SetPoints({{-5, 1}, {-1, 0.5f}, {1, 0.5f}, {5, 1}});
       },
       0.5f + 0.5f},
      // An outline with a notch: the ball sits in the notch, below the top surface.
      {"concave polygon",
       [](GameObject& g) {
         // The notch is 1.2 wide and the ball 1 across, so it fits with 0.1 to spare on each side.
         // Colliding with the convex hull of these points would hold the ball at 1.5 instead.
         g.AddComponent<PolygonCollider2D>().SetPoints(
             {{-5, -1}, {5, -1}, {5, 1}, {0.6f, 1}, {0.6f, 0}, {-0.6f, 0}, {-0.6f, 1}, {-5, 1}});
       },
       0.0f + 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& ground = GameObject::Create("ground");
    c.makeGround(ground);
    auto& ball = Circle("ball", Vec2(0, 3));
    ball.transform().SetPosition(Vec3(0, 3, 2.5f));
    ball.AddComponent<Rigidbody2D>();
    world.RunFor(3.0);
    EXPECT_NEAR(ball.transform().position().y, c.restY, 0.02f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.02f);
    EXPECT_EQ(ball.transform().position().z, 2.5f) << "z is the object's own";
    DestroyNow(ground);
    DestroyNow(ball);
  }
}

// Builds the same scene twice, each time in its own World, and compares positions and angles
// without a tolerance, so even a last-digit difference fails.
TEST_F(Physics2DTest, SameSceneSameSteps) {
  auto run = [] {
    World w;
    w.clock.fixedFrameTime = Clock::FIXED_STEP;
    auto& ground = GameObject::Create("ground");
    ground.AddComponent<BoxCollider2D>().SetSize(Vec2(10, 1));
    std::vector<GameObject*> drops;
    // i % 7 spreads the drops over seven columns from x -1.0 to 1.22 while each starts 0.3 higher
    // than the one before; every third is a box.
    for (int i = 0; i < 40; ++i) {
      auto& go = GameObject::Create("d");
      go.transform().SetPosition(Vec3((i % 7) * 0.37f - 1.0f, 1.0f + i * 0.3f, 0.0f));
      if (i % 3)
        go.AddComponent<CircleCollider2D>().SetRadius(0.2f);
      else
        go.AddComponent<BoxCollider2D>().SetSize(Vec2(0.3f, 0.4f));
      go.AddComponent<Rigidbody2D>();
      drops.push_back(&go);
    }
    w.RunFor(3.0);
    std::vector<float> out;
    for (GameObject* go : drops) {
      Vec3 p = go->transform().position();
      out.insert(out.end(), {p.x, p.y, go->transform().eulerAngles().z});
    }
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Physics2DTest, BodyTypesAndSettings) {
  auto& stat = Box("static", Vec2(-5, 5), Vec2(1, 1));
  auto& srb = stat.AddComponent<Rigidbody2D>();
  srb.SetBodyType(RigidbodyType2D::Static);
  auto& kin = Box("kinematic", Vec2(0, 5), Vec2(1, 1));
  auto& krb = kin.AddComponent<Rigidbody2D>();
  krb.SetKinematic(true);
  auto& floaty = Circle("floaty", Vec2(5, 5));
  auto& frb = floaty.AddComponent<Rigidbody2D>();
  frb.SetGravityScale(0.0f);
  frb.SetMass(2.0f);
  auto& locked = Box("locked", Vec2(10, 5), Vec2(1, 1));
  auto& lrb = locked.AddComponent<Rigidbody2D>();
  lrb.SetGravityScale(0.0f);
  lrb.SetFreezeRotation(true);
  world.Frame();
  krb.SetVelocity(Vec2(1, 0));
  frb.AddForce(Vec2(4, 0), ForceMode2D::Impulse);
  lrb.AddTorque(5.0f, ForceMode2D::Impulse);
  // Counts the steps really taken, so the expected distances come from simulated time and not from
  // an assumed number of steps per second.
  int64_t before = physics.StepCount();
  world.RunFor(1.0);
  float seconds = static_cast<float>(physics.StepCount() - before) * Time::FIXED_DELTA_TIME;
  EXPECT_EQ(stat.transform().position(), Vec3(-5, 5, 0));
  EXPECT_NEAR(kin.transform().position().x, seconds, 1e-4f) << "kinematic bodies keep moving";
  EXPECT_NEAR(kin.transform().position().y, 5.0f, 1e-6f) << "and do not fall";
  EXPECT_NEAR(frb.velocity().x, 2.0f, 1e-4f) << "impulse 4 on mass 2";
  EXPECT_NEAR(floaty.transform().position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(floaty.transform().position().x, 5.0f + 2.0f * seconds, 1e-3f);
  EXPECT_NEAR(lrb.angularVelocity(), 0.0f, 1e-6f);

  // Switched to dynamic at run time, the static box falls.
  srb.SetBodyType(RigidbodyType2D::Dynamic);
  world.RunFor(0.5);
  EXPECT_LT(stat.transform().position().y, 4.0f);
}

// The ball starts 0.5 above the ground. Both objects record into one log, where their lines mix,
// so Of() reads each side's sequence alone.
TEST_F(Physics2DTest, ContactsBeginStayEndOnBothSides) {
  auto& ground = Ground();
  auto& ball = Circle("ball", Vec2(0, 1));
  ball.AddComponent<Rigidbody2D>();
  auto& rec = ball.AddComponent<Recorder2D>(&log);
  ground.AddComponent<Recorder2D>(&log);
  world.RunFor(1.0);
  ASSERT_EQ(rec.enters.size(), 1u);
  EXPECT_EQ(rec.enters[0].gameObject, &ground);
  ASSERT_FALSE(rec.enters[0].contacts.empty());
  EXPECT_GT(rec.enters[0].contacts[0].normal.y, 0.99f) << "from the ground toward the ball";
  ball.transform().SetPosition(Vec3(0, 5, 0));  // moved by code: leaves the ground
  // Too short for the ball to fall back from y 5, so no second Enter can follow the Exit.
  world.RunFor(0.1);
  EXPECT_EQ(Of("ball"),
            (std::vector<std::string>{"ball>CollisionEnter:ground", "ball>CollisionStay:ground",
                                      "ball>CollisionExit:ground"}));
  EXPECT_EQ(Of("ground"),
            (std::vector<std::string>{"ground>CollisionEnter:ball", "ground>CollisionStay:ball",
                                      "ground>CollisionExit:ball"}));
}

// The zone spans y -0.5 to 0.5 and the ball has radius 0.25, so they overlap while its centre is
// between 0.75 and -0.75. It starts at 2 and must end below -2, with Enter, Stay and Exit reported
// to both sides.
TEST_F(Physics2DTest, SensorsReportTriggersAndLetBodiesThrough) {
  auto& zone = Box("zone", Vec2(0, 0), Vec2(4, 1));
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  zone.AddComponent<Recorder2D>(&log);
  auto& ball = Circle("ball", Vec2(0, 2), 0.25f);
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<Recorder2D>(&log);
  world.RunFor(1.5);
  EXPECT_LT(ball.transform().position().y, -2.0f);
  EXPECT_EQ(Of("zone"), (std::vector<std::string>{"zone>TriggerEnter:ball", "zone>TriggerStay:ball",
                                                  "zone>TriggerExit:ball"}));
  EXPECT_EQ(Of("ball"), (std::vector<std::string>{"ball>TriggerEnter:zone", "ball>TriggerStay:zone",
                                                  "ball>TriggerExit:zone"}));
}

// Immediate and deferred destruction must look the same from outside: the query misses the ball
// right away, and the zone gets one Exit while the ball's own recorder hears nothing.
TEST_F(Physics2DTest, DestroyedBodyLeavesAtOnce) {
  for (bool now : {true, false}) {
    SCOPED_TRACE(now ? "DestroyNow" : "Destroy");
    log.clear();
    auto& zone = Box("zone", Vec2(0, 0), Vec2(4, 4));
    zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
    zone.AddComponent<Recorder2D>(&log);
    auto& ball = Circle("ball", Vec2(0, 0));
    ball.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    ball.AddComponent<Recorder2D>(&log);
    world.RunFor(0.1);
    log.clear();
    if (now)
      DestroyNow(ball);
    else
      Destroy(ball);
    // No frame has run since the call, so a ball merely marked for destruction must be skipped
    // too, although it covers the same point as the zone.
    EXPECT_EQ(physics.OverlapPoint(Vec2(0, 0), Layers::ALL), zone.GetComponent<BoxCollider2D>());
    world.RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone>TriggerExit:ball"}));
    DestroyNow(zone);
  }
}

// Layers 8 and 9 ignore each other, so the ball falls through the ground. On layer 0 it is no
// longer part of that pair and comes to rest.
TEST_F(Physics2DTest, CollisionMatrix) {
  auto& ground = Ground();
  ground.layer = 9;
  auto& ball = Circle("ball", Vec2(0, 1));
  ball.layer = 8;
  ball.AddComponent<Rigidbody2D>();
  physics.IgnoreLayerCollision(8, 9);
  world.RunFor(1.0);
  EXPECT_LT(ball.transform().position().y, -1.0f);
  ball.transform().SetPosition(Vec3(0, 1, 0));
  ball.layer = 0;  // a layer change during play takes effect at the next step
  world.RunFor(1.5);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

// Along the x axis from the origin a ray meets the sensor at 1.5, the wall at 4 and the ball at
// 9.5; flag, length and layer mask then decide which of them counts.
TEST_F(Physics2DTest, RaycastAndOverlapQueries) {
  auto& wall = Box("wall", Vec2(5, 0), Vec2(2, 2));  // x from 4 to 6
  wall.layer = 8;
  auto& sensor = Box("sensor", Vec2(2, 0), Vec2(1, 1));
  sensor.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& ball = Circle("ball", Vec2(10, 0));

  RaycastHit2D hit;
  ASSERT_TRUE(physics.Raycast(Vec2(0, 0), Vec2(1, 0), hit));
  EXPECT_EQ(&hit.collider->gameObject(), &sensor);
  physics.queriesHitTriggers = false;
  ASSERT_TRUE(physics.Raycast(Vec2(0, 0), Vec2(1, 0), hit));
  EXPECT_EQ(&hit.collider->gameObject(), &wall);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(physics.Raycast(Vec2(0, 0), Vec2(1, 0), hit, 3.0f));
  ASSERT_TRUE(physics.Raycast(Vec2(0, 0), Vec2(1, 0), hit, 100.0f, ~Layers::Bit(8)));
  EXPECT_EQ(&hit.collider->gameObject(), &ball);
  auto all = physics.RaycastAll(Vec2(0, 0), Vec2(1, 0));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);

  physics.queriesHitTriggers = true;
  EXPECT_EQ(&physics.OverlapPoint(Vec2(5.5f, 0.5f))->gameObject(), &wall);
  EXPECT_EQ(physics.OverlapPoint(Vec2(7.0f, 0.0f)), nullptr);
  EXPECT_EQ(physics.OverlapPoint(Vec2(5.5f, 0.5f), Layers::Bit(0)), nullptr);
  // The circle reaches from x 2.5 to 4.5, so it just touches the sensor's right edge at 2.5;
  // touching counts as overlap.
  EXPECT_EQ(physics.OverlapCircleAll(Vec2(3.5f, 0), 1.0f).size(), 2u) << "sensor and wall";
  EXPECT_EQ(&physics.OverlapArea(Vec2(8, -1), Vec2(9.6f, 1))->gameObject(), &ball);
  EXPECT_EQ(physics.OverlapArea(Vec2(7, 2), Vec2(8, 3)), nullptr);

  // Moved by code, the query sees the new place at once.
  wall.transform().SetPosition(Vec3(-5, 0, 0));
  EXPECT_EQ(physics.OverlapPoint(Vec2(5.5f, 0.5f)), nullptr);
  EXPECT_TRUE(wall.GetComponent<BoxCollider2D>()->OverlapPoint(Vec2(-5, 0)));
}

TEST_F(Physics2DTest, ScaleAndRotationOfTheObject) {
  auto& plank = Box("plank", Vec2(0, 0), Vec2(1, 1));
  plank.transform().SetLocalScale(Vec3(4, 0.5f, 1));
  plank.transform().SetEulerAngles(Vec3(0, 0, 90));  // now 0.5 wide, 4 tall
  RaycastHit2D hit;
  ASSERT_TRUE(physics.Raycast(Vec2(0, 5), Vec2(0, -1), hit));
  // Scale is applied before rotation: the 4 units along local x stand upright, so the top is at 2
  // and the left side at -0.25.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  ASSERT_TRUE(physics.Raycast(Vec2(-5, 0), Vec2(1, 0), hit));
  EXPECT_NEAR(hit.point.x, -0.25f, 1e-3f);

  // Offsets are in local units, so they turn and scale with the object.
  auto& shifted = Circle("shifted", Vec2(0, -10), 0.5f);
  // The offset (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and puts the centre at (0,
  // -8). Without the turn it would be at (2, -10), which must be empty.
  shifted.GetComponent<CircleCollider2D>()->SetOffset(Vec2(1, 0));
  shifted.transform().SetEulerAngles(Vec3(0, 0, 90));
  shifted.transform().SetLocalScale(Vec3(2, 2, 1));
  EXPECT_EQ(physics.OverlapPoint(Vec2(0, -8)), shifted.GetComponent<CircleCollider2D>());
  EXPECT_EQ(physics.OverlapPoint(Vec2(2, -10)), nullptr);

  // A dynamic body's angle is written to the object's z rotation.
  auto& spinner = Box("spinner", Vec2(10, 0), Vec2(1, 1));
  auto& rb = spinner.AddComponent<Rigidbody2D>();
  rb.SetGravityScale(0.0f);
  // Drag would slow the spin, and the check below assumes a steady 90 degrees per second.
  rb.SetAngularDrag(0.0f);
  world.Frame();
  rb.SetAngularVelocity(90.0f);
  int64_t before = physics.StepCount();
  world.RunFor(0.5);
  float seconds = static_cast<float>(physics.StepCount() - before) * Time::FIXED_DELTA_TIME;
  EXPECT_NEAR(spinner.transform().eulerAngles().z, 90.0f * seconds, 0.01f);
}

}  // namespace
}  // namespace eng
