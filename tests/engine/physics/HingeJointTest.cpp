#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class HingeTest : public PhysicsFixture {
 protected:
  // A 2 x 0.2 x 0.2 plank from x = 0 to 2, hinged at its left end around z.
  GameObject& Plank(Vec3 leftEnd) {
    auto& go = Box("plank", leftEnd + Vec3(1, 0, 0), Vec3(2.0f, 0.2f, 0.2f));
    Dynamic(go);
    return go;
  }
  HingeJoint& Hinge(GameObject& go, Vec3 anchor, Rigidbody* to = nullptr) {
    auto& j = go.AddComponent<HingeJoint>();
    j.SetAnchor(anchor);
    j.SetAxis(Vec3(0, 0, 1));
    if (to) j.SetConnectedBody(to);
    return j;
  }
};

TEST_F(HingeTest, SwingsAroundItsAnchorThenFallsWhenRemovedAndHoldsWhenRemade) {
  auto& plank = Plank(Vec3(0, 5, 0));
  auto* hinge = &Hinge(plank, Vec3(-1, 0, 0));
  world.RunFor(2.0);
  Vec3 anchorNow = plank.transform().TransformPoint(Vec3(-1, 0, 0));
  EXPECT_LT(glm::distance(anchorNow, Vec3(0, 5, 0)), 0.02f) << "the hinge holds its end";
  EXPECT_LT(plank.transform().position().y, 4.5f) << "the free end swung down";
  EXPECT_EQ(hinge->connectedAnchorWorld(), Vec3(0, 5, 0));

  DestroyNow(*hinge);
  world.RunFor(0.5);
  float fallen = plank.transform().TransformPoint(Vec3(-1, 0, 0)).y;
  EXPECT_LT(fallen, 4.0f) << "without the hinge it falls";

  // A new hinge at the current right end holds it there.
  Vec3 rightEnd = plank.transform().TransformPoint(Vec3(1, 0, 0));
  hinge = &Hinge(plank, Vec3(1, 0, 0));
  world.RunFor(2.0);
  EXPECT_LT(glm::distance(plank.transform().TransformPoint(Vec3(1, 0, 0)), rightEnd), 0.05f);

  // Re-anchoring takes the anchor's place at that moment.
  world.RunFor(0.3);
  hinge->SetAnchor(Vec3(0, 0, 0));
  world.Frame();
  EXPECT_LT(glm::distance(hinge->connectedAnchorWorld(), plank.transform().position()), 0.05f);
}

TEST_F(HingeTest, ConnectedBodiesAndLimits) {
  // A fixed post and a plank hinged to it; the limit keeps the plank within 10 degrees.
  auto& post = Box("post", Vec3(-0.1f, 5, 0), Vec3(0.2f));
  auto& postBody = Dynamic(post);
  postBody.SetKinematic(true);
  auto& plank = Plank(Vec3(0, 5, 0));
  auto& hinge = Hinge(plank, Vec3(-1, 0, 0), &postBody);
  hinge.SetLimits(true, -10.0f, 10.0f);
  world.RunFor(2.0);
  float tilt = std::abs(DeltaAngle(0.0f, plank.transform().eulerAngles().z));
  EXPECT_LT(tilt, 12.0f);
  EXPECT_GT(tilt, 5.0f) << "it did sag to the limit";

  // The post moved by code carries the plank along.
  post.transform().SetPosition(Vec3(-0.1f, 8, 0));
  world.RunFor(1.0);
  EXPECT_GT(plank.transform().position().y, 7.0f);
}

TEST_F(HingeTest, MotorTurnsTheBodyAtItsTargetSpeed) {
  physics.SetGravity(Vec3(0.0f));
  auto& wheel = Box("wheel", Vec3(0, 0, 0), Vec3(1.0f));
  auto& rb = Dynamic(wheel);
  rb.SetAngularDrag(0.0f);
  auto& hinge = Hinge(wheel, Vec3(0.0f));
  hinge.SetMotor(true, 90.0f, 100.0f);
  world.RunFor(1.0);
  EXPECT_NEAR(glm::degrees(rb.angularVelocity().z), 90.0f, 2.0f);
  EXPECT_NEAR(glm::length(wheel.transform().position()), 0.0f, 1e-3f);
  EXPECT_NEAR(std::abs(rb.angularVelocity().x) + std::abs(rb.angularVelocity().y), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace eng::test
