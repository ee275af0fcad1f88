/*
 * Runs rigid bodies through simulated time and checks their poses and velocities: settling,
 * forces, drag, locks, teleports, sleep, bounces, scale and compound bodies. The tests build
 * objects with the fixture's helpers, run frames and read the results back from the transforms and
 * the Rigidbody. Expected resting heights are the top of the surface below plus the shape's own
 * half height, and expected velocities follow from the length of the fixed step. Several tests run
 * one frame before they act on a body, so that it has entered the world by then.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/EventRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallingBodiesComeToRestOnTheGround) {
  Ground();
  auto& ball = Ball("ball", Vec3(0.0f, 5.0f, 0.0f));
  auto& rb = Dynamic(ball);
  auto& box = Box("box", Vec3(3.0f, 3.0f, 0.0f), Vec3(1.0f, 2.0f, 1.0f));
  box.transform().SetEulerAngles(Vec3(0.0f, 0.0f, 10.0f));
  Dynamic(box, 3.0f);
  auto& capsule = GameObject::Create("capsule");
  capsule.transform().SetPosition(Vec3(-3.0f, 2.0f, 0.0f));
  capsule.AddComponent<CapsuleCollider>();
  Dynamic(capsule);

  // One second of free fall covers about 4.9 units, more than the ball has below it, so a y still
  // near 5 would mean that the transform is not updated.
  world.RunFor(1.0);
  EXPECT_LT(ball.transform().position().y, 4.0f) << "the pose is written back while falling";
  world.RunFor(5.0);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
  EXPECT_TRUE(rb.IsSleeping());
  // The box tips onto a face; the capsule lies or stands, never sinks below its radius.
  float boxY = box.transform().position().y;
  // The box measures 1 x 2 x 1, so its centre rests at 0.5 when it lies on a side and at 1.0 when
  // it stands on an end. Both outcomes are accepted.
  EXPECT_TRUE(std::abs(boxY - 0.5f) < 0.03f || std::abs(boxY - 1.0f) < 0.03f) << boxY;
  EXPECT_GT(capsule.transform().position().y, 0.48f);
}

// The same scene stepped twice gives the same poses, bit for bit.
TEST_F(BodyTest, SameSceneSameSteps) {
  // Each run builds a World of its own and sets the clock itself, because the fixture's
  // constructor does so for its own member only.
  auto run = [] {
    World w;
    w.clock.fixedFrameTime = Clock::FIXED_STEP;
    auto& ground = GameObject::Create("ground");
    ground.transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vec3(20.0f, 1.0f, 20.0f));
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 30; ++i) {
      auto& go = GameObject::Create("b" + std::to_string(i));
      // The start points spread over just 1.2 by 0.4 units, so the bodies drop onto one another
      // and the result depends on many contacts, where a difference in solving order would show.
      go.transform().SetPosition(Vec3((i % 5) * 0.3f, 1.0f + i * 0.6f, (i % 3) * 0.2f));
      go.transform().SetEulerAngles(Vec3(i * 7.0f, i * 13.0f, i * 3.0f));
      if (i % 2)
        go.AddComponent<BoxCollider>().SetSize(Vec3(0.5f));
      else
        go.AddComponent<SphereCollider>().SetRadius(0.3f);
      go.AddComponent<Rigidbody>();
      bodies.push_back(&go);
    }
    w.RunFor(3.0);
    std::vector<float> out;
    for (GameObject* go : bodies) {
      Vec3 p = go->transform().position();
      Quat q = go->transform().rotation();
      // Seven floats per body in creation order. The vectors are compared with exact equality,
      // without a tolerance.
      out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
  };
  auto first = run();
  auto second = run();
  EXPECT_EQ(first, second);
}

TEST_F(BodyTest, ForceModesAndSettings) {
  struct Case {
    const char* name;
    float mass;
    std::function<void(Rigidbody&)> act;
    Vec3 expectedVelocity;
  };
  // The step is 0.02 s. A force of 10 on mass 2 adds 10 / 2 * 0.02 = 0.1 in one step, while an
  // acceleration of 10 ignores the mass and adds 0.2. An impulse of 4 on mass 2 gives 2 at once,
  // and a velocity change of 3 gives 3 whatever the mass.
  const float dt = static_cast<float>(Clock::FIXED_STEP);
  std::vector<Case> cases = {
      {"force", 2.0f, [](Rigidbody& r) { r.AddForce(Vec3(10, 0, 0)); }, Vec3(10 / 2.0f * dt, 0, 0)},
      {"acceleration", 2.0f,
       [](Rigidbody& r) { r.AddForce(Vec3(10, 0, 0), ForceMode::Acceleration); },
       Vec3(10 * dt, 0, 0)},
      {"impulse", 2.0f, [](Rigidbody& r) { r.AddForce(Vec3(0, 4, 0), ForceMode::Impulse); },
       Vec3(0, 2, 0)},
      {"velocity change", 2.0f,
       [](Rigidbody& r) { r.AddForce(Vec3(0, 0, 3), ForceMode::VelocityChange); }, Vec3(0, 0, 3)},
      {"frozen x", 1.0f,
       [](Rigidbody& r) {
         // Set before the push, so the x part of the change is dropped and y still gets its 5.
         r.SetConstraints(RigidbodyConstraints::FREEZE_POSITION_X);
         r.AddForce(Vec3(5, 5, 0), ForceMode::VelocityChange);
       },
       Vec3(0, 5, 0)},
      {"explosion within radius", 1.0f,
       [](Rigidbody& r) {
         // The push fades linearly with distance from the explosion to the ball's centre: 2 of 4
         // units leaves half of 10, so mass 1 gains 5, directed away along +x.
         r.AddExplosionForce(10.0f, Vec3(-2, 0, 0), 4.0f, 0.0f, ForceMode::Impulse);
       },
       Vec3(5, 0, 0)},
      {"explosion out of reach", 1.0f,
       [](Rigidbody& r) {
         // The centre is 5 units away, past the radius of 4, so nothing is added.
         r.AddExplosionForce(10.0f, Vec3(-5, 0, 0), 4.0f, 0.0f, ForceMode::Impulse);
       },
       Vec3(0)},
      {"set velocity", 1.0f, [](Rigidbody& r) { r.SetVelocity(Vec3(1, 2, 3)); }, Vec3(1, 2, 3)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& go = Ball(c.name, Vec3(0.0f));
    auto& rb = Dynamic(go, c.mass);
    // With gravity and angular drag off, the velocity read after one step comes from the case's
    // action.
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0.0f);
    world.Frame();  // enters the world
    c.act(rb);
    world.Frame();
    Vec3 v = rb.velocity();
    EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-3f);
    EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-3f);
    // The cases share the same start point, so a ball left behind would overlap the next one.
    DestroyNow(go);
  }
}

TEST_F(BodyTest, GravityDragAndRotationLocks) {
  auto& floating = Ball("floating", Vec3(0.0f, 5.0f, 0.0f));
  Dynamic(floating).SetUseGravity(false);
  auto& draggy = Ball("draggy", Vec3(5.0f, 5.0f, 0.0f));
  auto& drb = Dynamic(draggy);
  drb.SetUseGravity(false);
  // A start of 4 units per second falls to about 0.56 after 50 steps.
  drb.SetDrag(2.0f);
  auto& locked = Box("locked", Vec3(-5.0f, 5.0f, 0.0f));
  auto& lrb = Dynamic(locked);
  lrb.SetUseGravity(false);
  lrb.SetConstraints(RigidbodyConstraints::FREEZE_ROTATION);
  world.Frame();
  drb.SetVelocity(Vec3(4.0f, 0.0f, 0.0f));
  lrb.AddTorque(Vec3(0.0f, 0.0f, 10.0f), ForceMode::Impulse);
  world.RunFor(1.0);
  // Compared exactly: with gravity off and nothing touching it, the ball must not drift at all.
  EXPECT_EQ(floating.transform().position(), Vec3(0.0f, 5.0f, 0.0f));
  // v / (1 + 2 * 0.02) per step for 50 steps.
  EXPECT_NEAR(drb.velocity().x, 4.0f * std::pow(1.0f / 1.04f, 50.0f), 0.05f);
  // The torque impulse would set a free box spinning for the whole second; with rotation frozen it
  // must have no effect.
  EXPECT_LT(AngleBetween(locked.transform().rotation(), QUAT_IDENTITY), 0.01f);
}

// Takes one ball through its states in order, each part starting from the pose the last one left:
// kinematic, dynamic, teleported, asleep and awake again.
TEST_F(BodyTest, KinematicSwitchTeleportAndSleep) {
  Ground();
  auto& ball = Ball("ball", Vec3(0.0f, 3.0f, 0.0f));
  auto& rb = Dynamic(ball);
  rb.SetKinematic(true);
  world.RunFor(0.5);
  EXPECT_EQ(ball.transform().position().y, 3.0f) << "kinematic bodies do not fall";
  ball.transform().SetPosition(Vec3(2.0f, 4.0f, 0.0f));  // follows its transform
  world.Frame();
  EXPECT_EQ(rb.position(), Vec3(2.0f, 4.0f, 0.0f));
  rb.SetKinematic(false);
  world.RunFor(0.5);
  // Released at y = 4, the ball drops about 1.2 units in half a second and so passes 3.5 well
  // before it reaches the ground.
  EXPECT_LT(ball.transform().position().y, 3.5f);

  // A dynamic body set by code is teleported and keeps falling from there.
  ball.transform().SetPosition(Vec3(-4.0f, 6.0f, 0.0f));
  world.Frame();
  EXPECT_NEAR(ball.transform().position().x, -4.0f, 1e-4f);
  // By now the ball may be falling at about 5 units per second, which is 0.1 per step, so the
  // margin of 0.5 covers the one step run since the teleport.
  EXPECT_GT(ball.transform().position().y, 5.5f);

  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());
  Vec3 at = ball.transform().position();
  world.RunFor(0.5);
  // A sleeping body keeps its exact pose, although it hangs in the air with gravity on.
  EXPECT_EQ(ball.transform().position(), at);
  rb.WakeUp();
  world.RunFor(0.5);
  EXPECT_LT(ball.transform().position().y, at.y - 0.5f);
}

// Bounciness mixes by average: a bouncy ball bounces off a dead floor, less than off a bouncy one.
TEST_F(BodyTest, BouncinessIsAveraged) {
  // Drops a ball from y = 3 onto a floor with its top at 0 and returns the highest centre seen
  // after the impact. The first 0.8 s are left out of the search, as the start height would
  // otherwise win. Each call uses another x, 10 units apart, so earlier floors and balls stay out
  // of the way.
  auto peakAfterBounce = [this](float ballBounce, float floorBounce, float x) {
    auto& floor = Box("floor", Vec3(x, -0.5f, 0), Vec3(2, 1, 2));
    floor.GetComponent<BoxCollider>()->SetBounciness(floorBounce);
    auto& ball = Ball("ball", Vec3(x, 3.0f, 0));
    ball.GetComponent<SphereCollider>()->SetBounciness(ballBounce);
    Dynamic(ball);
    world.RunFor(0.8);  // falls 2.5 and hits at about 0.71 s
    float peak = 0.0f;
    // 60 frames are 1.2 s, longer than the 0.71 s a full rebound needs to reach its top.
    for (int i = 0; i < 60; ++i) {
      world.Frame();
      peak = std::max(peak, ball.transform().position().y);
    }
    return peak;
  };
  float dead = peakAfterBounce(0.0f, 0.0f, 0.0f);
  float half = peakAfterBounce(1.0f, 0.0f, 10.0f);
  float full = peakAfterBounce(1.0f, 1.0f, 20.0f);
  EXPECT_LT(dead, 0.6f);
  // Bounciness 1 and 0 average to 0.5, and the height goes with its square: 0.25 * 2.5 = 0.625
  // above the resting height of 0.5, so the peak is near 1.1.
  EXPECT_GT(half, 0.9f);
  EXPECT_LT(half, 1.4f) << "restitution 0.5 gives a quarter of the 2.5 drop";
  EXPECT_GT(full, 2.3f);
}

// A collider without a body, moved by code, carries what rests on it.
TEST_F(BodyTest, PlatformMovedByCodeCarriesItsLoad) {
  auto& platform = Box("platform", Vec3(0.0f), Vec3(4.0f, 0.2f, 4.0f));
  auto& crate = Box("crate", Vec3(0.0f, 0.6f, 0.0f));
  Dynamic(crate);
  world.RunFor(3.0);  // settles and sleeps
  // The crate sleeps when the first move comes, so the moving collider has to wake it. Fifty moves
  // of 0.02 lift the platform by 1, and the crate's resting height of 0.1 + 0.5 rises with it.
  for (int i = 1; i <= 50; ++i) {
    platform.transform().SetPosition(Vec3(0.0f, i * 0.02f, 0.0f));  // 1 unit per second up
    world.Frame();
  }
  EXPECT_NEAR(crate.transform().position().y, 1.0f + 0.6f, 0.05f);
}

// Scale is read from the transform, also when it changes during play.
TEST_F(BodyTest, RuntimeScaleResizesCollider) {
  // At its first size the shelf ends at x = 0.5, so the ball at x = 2 would fall past it.
  auto& shelf = Box("shelf", Vec3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 0.2f, 1.0f));
  auto& ball = Ball("ball", Vec3(2.0f, 1.0f, 0.0f), 0.25f);
  Dynamic(ball);
  // The shelf enters physics at its old size here, which makes the scaling below a change during
  // play.
  world.Frame();
  shelf.transform().SetLocalScale(Vec3(6.0f, 1.0f, 1.0f));  // now reaches x = 3
  world.RunFor(2.0);
  EXPECT_NEAR(ball.transform().position().y, 0.1f + 0.25f, 0.03f);

  auto& big = Ball("big", Vec3(8.0f, 3.0f, 0.0f), 0.5f);
  big.transform().SetLocalScale(Vec3(2.0f));
  Dynamic(big);
  Box("floor2", Vec3(8.0f, -0.5f, 0.0f), Vec3(4.0f, 1.0f, 4.0f));
  world.RunFor(3.0);
  EXPECT_NEAR(big.transform().position().y, 1.0f, 0.03f) << "a radius of 0.5 scaled by 2";
}

// Colliders on children without their own body are part of the parent's body.
TEST_F(BodyTest, ChildCollidersJoinTheParentBody) {
  Ground();
  auto& root = GameObject::Create("dumbbell");
  root.transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
  // The body is added before the children exist, so their colliders have to join a body that is
  // already there.
  Dynamic(root);
  for (float x : {-1.0f, 1.0f}) {
    auto& end = GameObject::Create("end", &root.transform());
    end.transform().SetLocalPosition(Vec3(x, 0.0f, 0.0f));
    end.AddComponent<SphereCollider>().SetRadius(0.3f);
  }
  auto& rec = root.AddComponent<EventRecorder>(&log);
  world.RunFor(3.0);
  // Both spheres hang level with the root, so it comes to rest at their radius.
  EXPECT_NEAR(root.transform().position().y, 0.3f, 0.03f);
  EXPECT_EQ(physics.BodyCount(), 2u) << "one compound body and the ground";
  // The body's object hears the contacts of its parts, each part on its own.
  ASSERT_EQ(rec.enters.size(), 2u);
  // thisCollider names the receiver's own part that touched, while gameObject is the other side,
  // here the ground for both entries.
  EXPECT_NE(rec.enters[0].thisCollider, rec.enters[1].thisCollider);
  EXPECT_EQ(rec.enters[0].gameObject->name, "ground");
}

}  // namespace
}  // namespace eng::test
