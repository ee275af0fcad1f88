/*
 * Switches a hose end between two states: a kinematic body that follows the finger, and a free one
 * that swings on its hinge. The drag events chosen in Awake call Connect and Disconnect, while
 * ConstraintPosition limits and tilts the end during the drag. The pivot must be set before Awake,
 * which measures the hose length once from the starting pose.
 */
#include "game/minigames/pipe/PipeConnectPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"

namespace mischief::pipe {

void PipeConnectPoint::Awake() {
  Draggable::Awake();
  rb = gameObject().GetComponent<eng::Rigidbody>();
  eng::Ref<PipeConnectPoint> self(this);
  OnDragged.AddListener(
      [self] {
        if (self) self->Connect();
      },
      LifeToken());
  Released.AddListener(
      [self] {
        if (self) self->Disconnect();
      },
      LifeToken());
  if (pivotPoint) length = glm::length(transform().position() - pivotPoint->position());
}

void PipeConnectPoint::Start() {
  const float s = eng::Random::Global().Value() < 0.5f ? 1.0f : -1.0f;
  if (rb && !rb->isKinematic())
    rb->AddForce(eng::Vec3(1, 0, 0) * (START_PUSH * s), eng::ForceMode::Impulse);
}

void PipeConnectPoint::Connect() {
  if (!rb) return;
  rb->SetKinematic(true);
  rb->SetVelocity(eng::Vec3(0));
  rb->SetAngularVelocity(eng::Vec3(0));
}

void PipeConnectPoint::Disconnect() {
  if (!rb) return;
  // The hinge holds the pivot where it is now seen from the end, so the end swings from the
  // spot it was let go at rather than jump back out to its first length.
  if (auto* hinge = gameObject().GetComponent<eng::HingeJoint>(); hinge && pivotPoint)
    hinge->SetAnchor(transform().InverseTransformPoint(pivotPoint->position()));
  rb->SetKinematic(false);
  rb->SetVelocity(eng::Vec3(0));
  rb->SetAngularVelocity(eng::Vec3(0));
}

float PipeConnectPoint::TiltFor(float dx) {
  const float sign = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
  // The sign is kept apart because a negative base with a fractional power gives NaN. A dx of 0.2
  // gives 3^1.5, about 5.2 degrees; from about 1.34 on, the clamp holds it at 90.
  const float angle = sign * std::pow(std::abs(dx) * TILT_GAIN, TILT_POWER);
  return std::clamp(angle, -MAX_TILT, MAX_TILT);
}

eng::Vec3 PipeConnectPoint::ConstraintPosition(const eng::Vec3& position) {
  if (!pivotPoint) return position;
  const eng::Vec3 pivot = pivotPoint->position();
  eng::Vec3 p = position;
  const float d = glm::length(position - pivot);
  // Pulls the point back along the same line: with length 2 and d = 4, it lands halfway to the
  // finger.
  if (d > length && d > 0.0f) p = pivot + (position - pivot) * (length / d);
  // Uses the unlimited position, so the tilt can still grow after the hose is taut.
  transform().SetEulerAngles(eng::Vec3(0, 0, TiltFor(position.x - pivot.x)));
  return p;
}

}  // namespace mischief::pipe
