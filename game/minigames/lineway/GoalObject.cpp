/*
 * Knocks a bumping body along that body's own forward direction, with a small lift and a spin
 * about the same axis.
 */
#include "game/minigames/lineway/GoalObject.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace mischief::lineway {

void GoalObject::OnCollisionEnter(const eng::Collision& collision) {
  eng::Rigidbody* body = collision.rigidbody;
  // Forces do not move a kinematic body, so it is left alone.
  if (!body || body->isKinematic()) return;
  const eng::Vec3 forward = body->transform().forward();
  body->AddForce(forward * PUSH + eng::Vec3(0, LIFT, 0), eng::ForceMode::VelocityChange);
  body->AddTorque(forward * SPIN, eng::ForceMode::VelocityChange);
}

}  // namespace mischief::lineway
