/*
 * Checks which collision and trigger events reach which object, and in what order. The tests put
 * an EventRecorder on the objects of interest, move or change them between frames and compare the
 * shared log with an expected list. Some expect the raw log, where one extra entry fails the test;
 * others go through Of(), which picks out one receiver and ignores how many Stay events came.
 * Loops over several cases clear the log and destroy their objects, so that a case starts without
 * leftovers.
 */
#include <algorithm>
#include <functional>

#include "tests/engine/physics/EventRecorder.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class EventTest : public PhysicsFixture {
 protected:
  EventRecorder& Listen(GameObject& go) { return go.AddComponent<EventRecorder>(&log); }
  // Entries of one receiver, Stay runs squashed.
  std::vector<std::string> Of(const std::string& who) const {
    std::vector<std::string> mine;
    for (auto& s : log)
      if (s.rfind(who + ">", 0) == 0) mine.push_back(s);
    std::vector<std::string> out;
    for (auto& s : mine)
      if (out.empty() || out.back() != s) out.push_back(s);
    return out;
  }
};

TEST_F(EventTest, CollisionEnterStayExitOnBothSidesWithContacts) {
  auto& ground = Ground();
  auto& ball = Ball("ball", Vec3(0.0f, 1.0f, 0.0f));
  Dynamic(ball);
  auto& ballRec = Listen(ball);
  auto& groundRec = Listen(ground);
  world.RunFor(1.0);
  ASSERT_EQ(ballRec.enters.size(), 1u);
  const Collision& c = ballRec.enters[0];
  EXPECT_EQ(c.gameObject, &ground);
  // The ground is a collider without a Rigidbody, so there is no body to report.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_GT(c.contacts[0].normal.y, 0.99f) << "points from the ground toward the ball";
  EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.02f);
  // The velocity is the other side's as seen by the receiver. The ball arrives at about -3 after
  // falling half a unit and the ground stands still, so the ball's recorder gets about +3.
  EXPECT_GT(c.relativeVelocity.y, 2.0f) << "the ground comes up at the falling ball";
  ASSERT_EQ(groundRec.enters.size(), 1u);
  EXPECT_LT(groundRec.enters[0].contacts[0].normal.y, -0.99f);
  // The ball lands after about 0.32 s, which leaves some 34 steps of contact.
  EXPECT_GT(Count(log, "ball>CollisionStay:ground"), 10);

  // Lifted far enough that two steps of falling cannot bring it back, so the log has to end with
  // Exit.
  ball.transform().SetPosition(Vec3(0.0f, 5.0f, 0.0f));
  world.Frame();
  world.Frame();
  EXPECT_EQ(Of("ball"),
            (std::vector<std::string>{"ball>CollisionEnter:ground", "ball>CollisionStay:ground",
                                      "ball>CollisionExit:ground"}));
  EXPECT_EQ(Of("ground"),
            (std::vector<std::string>{"ground>CollisionEnter:ball", "ground>CollisionStay:ball",
                                      "ground>CollisionExit:ball"}));
}

// Whatever crosses a trigger, both sides hear Enter once, Stay while inside and Exit once.
TEST_F(EventTest, TriggerPairsThroughAVolume) {
  struct Case {
    const char* name;
    // The lambdas spell out their reference return type, since a deduced one would drop the
    // reference and return the object by value.
    std::function<GameObject&(EventTest&)> makeMover;  // starts at x = -3, moved by code
    bool moverIsTrigger;
    bool zoneOnBody;
  };
  std::vector<Case> cases = {
      {"kinematic body",
       [](EventTest& t) -> GameObject& {
         auto& go = t.Ball("mover", Vec3(-3.0f, 0.0f, 0.0f));
         t.Dynamic(go).SetKinematic(true);
         return go;
       },
       false, false},
      {"static collider moved by code",
       [](EventTest& t) -> GameObject& { return t.Ball("mover", Vec3(-3.0f, 0.0f, 0.0f)); }, false,
       false},
      {"trigger against trigger",
       [](EventTest& t) -> GameObject& {
         auto& go = t.Ball("mover", Vec3(-3.0f, 0.0f, 0.0f));
         go.GetComponent<SphereCollider>()->SetTrigger(true);
         return go;
       },
       true, false},
      {"static collider against a trigger on a kinematic body",
       [](EventTest& t) -> GameObject& { return t.Ball("mover", Vec3(-3.0f, 0.0f, 0.0f)); }, false,
       true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto& zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    if (c.zoneOnBody) Dynamic(zone).SetKinematic(true);
    Listen(zone);
    auto& mover = c.makeMover(*this);
    Listen(mover);
    // The mover goes from x = -3 to 3 in steps of 0.2. The zone reaches to 1 on either side and
    // the ball adds 0.5, so they overlap between about -1.5 and 1.5, and the path starts and ends
    // outside.
    for (int i = 0; i <= 30; ++i) {
      mover.transform().SetPosition(Vec3(-3.0f + i * 0.2f, 0.0f, 0.0f));
      world.Frame();
    }
    EXPECT_EQ(Of("zone"),
              (std::vector<std::string>{"zone>TriggerEnter:mover", "zone>TriggerStay:mover",
                                        "zone>TriggerExit:mover"}));
    EXPECT_EQ(Of("mover"),
              (std::vector<std::string>{"mover>TriggerEnter:zone", "mover>TriggerStay:zone",
                                        "mover>TriggerExit:zone"}));
    // The next case uses the same names and the same places, so both objects have to go first.
    DestroyNow(zone);
    DestroyNow(mover);
  }
}

TEST_F(EventTest, SwitchingToTriggerLetsBodiesThrough) {
  auto& shelf = Box("shelf", Vec3(0.0f), Vec3(4.0f, 0.2f, 4.0f));
  // Starts exactly at rest: 0.1 to the top of the shelf plus the radius of 0.5.
  auto& ball = Ball("ball", Vec3(0.0f, 0.6f, 0.0f));
  Dynamic(ball);
  Listen(ball);
  world.RunFor(0.5);
  shelf.GetComponent<BoxCollider>()->SetTrigger(true);
  // In half a second the ball falls from 0.6 to a little below -0.6. There its top passes the
  // shelf's underside at -0.1, so TriggerExit arrives within this run.
  world.RunFor(0.5);
  EXPECT_LT(ball.transform().position().y, -0.5f);
  EXPECT_EQ(Of("ball"),
            (std::vector<std::string>{"ball>CollisionEnter:shelf", "ball>CollisionStay:shelf",
                                      "ball>CollisionExit:shelf", "ball>TriggerEnter:shelf",
                                      "ball>TriggerStay:shelf", "ball>TriggerExit:shelf"}));
}

// A destroyed object leaves at once: the survivor hears Exit, the destroyed one nothing more.
TEST_F(EventTest, DestroyedObjectsLeaveAtOnce) {
  for (bool now : {true, false}) {
    SCOPED_TRACE(now ? "DestroyNow" : "Destroy");
    log.clear();
    auto& zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    Listen(zone);
    auto& ball = Ball("ball", Vec3(0.0f));
    Dynamic(ball).SetKinematic(true);
    Listen(ball);
    world.RunFor(0.1);
    ASSERT_EQ(Count(log, "zone>TriggerEnter:ball"), 1);
    // Enter and Stay events so far are dropped, so the exact comparison below covers what follows
    // the destruction.
    log.clear();
    if (now)
      DestroyNow(ball);
    else
      Destroy(ball);
    // Asked before another step runs, so the ball must already be gone from queries, also after
    // the plain Destroy. The zone is a trigger and is ignored.
    RaycastHit hit;
    EXPECT_FALSE(physics.Raycast(Ray{Vec3(0, 5, 0), Vec3(0, -1, 0)}, 10.0f, hit, Layers::ALL,
                                 QueryTriggerInteraction::Ignore));
    world.RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone>TriggerExit:ball"}));
    DestroyNow(zone);
  }
}

// Destroying the other side from inside a handler stops its events in the same batch.
TEST_F(EventTest, DestroyFromAHandler) {
  struct Killer final : Component, CollisionListener {
    void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject()); }
  };
  auto& zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  zone.AddComponent<Killer>();
  Listen(zone);
  auto& ball = Ball("ball", Vec3(0.0f));
  Dynamic(ball).SetKinematic(true);
  Listen(ball);
  world.RunFor(0.2);
  // The zone is told first and destroys the ball there, so the ball's own Enter is not delivered.
  // The zone gets its Exit without a Stay between.
  EXPECT_EQ(log, (std::vector<std::string>{"zone>TriggerEnter:ball", "zone>TriggerExit:ball"}));
}

TEST_F(EventTest, DisablingEndsPairsForBothSides) {
  auto& zone = Box("zone", Vec3(0.0f), Vec3(2.0f));
  auto* zc = zone.GetComponent<BoxCollider>();
  zc->SetTrigger(true);
  Listen(zone);
  auto& ball = Ball("ball", Vec3(0.0f));
  // Neither object has a Rigidbody here, and the pair still has to report events.
  Listen(ball);
  world.RunFor(0.1);
  zc->SetEnabled(false);
  world.RunFor(0.1);
  // The two still overlap, so enabling the collider again counts as a new Enter.
  zc->SetEnabled(true);
  world.RunFor(0.1);
  ball.SetActive(false);  // the inactive side hears nothing
  world.RunFor(0.1);
  EXPECT_EQ(Of("zone"),
            (std::vector<std::string>{"zone>TriggerEnter:ball", "zone>TriggerStay:ball",
                                      "zone>TriggerExit:ball", "zone>TriggerEnter:ball",
                                      "zone>TriggerStay:ball", "zone>TriggerExit:ball"}));
  EXPECT_EQ(Of("ball"), (std::vector<std::string>{"ball>TriggerEnter:zone", "ball>TriggerStay:zone",
                                                  "ball>TriggerExit:zone", "ball>TriggerEnter:zone",
                                                  "ball>TriggerStay:zone"}));
}

TEST_F(EventTest, CollisionMatrixSeparatesLayers) {
  auto& ground = Ground();
  ground.layer = 9;
  auto& ghost = Ball("ghost", Vec3(0.0f, 1.0f, 0.0f));
  ghost.layer = 8;
  Dynamic(ghost);
  auto& zone = Box("zone", Vec3(0.0f, -2.0f, 0.0f), Vec3(3.0f));
  zone.layer = 9;
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  Listen(ghost);
  // Set as (8, 9) and read back as (9, 8), because the matrix is symmetric. The ghost falls
  // through the ground and the trigger zone below it without an event for either.
  physics.IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
  world.RunFor(1.0);
  EXPECT_LT(ghost.transform().position().y, -1.0f);
  EXPECT_TRUE(log.empty());

  // Back on a colliding layer during play, it lands.
  ghost.layer = 0;
  // Lifted back above the ground, as the layer change alone would leave it below.
  ghost.transform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
  world.RunFor(2.0);
  EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace eng::test
