#pragma once
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/Draggable.h"

namespace mischief::pipe {

class PipeView;

// The loose end of a pipe piece's hose: a body that swings on a hinge about z under its pivot,
// follows the finger (kinematic) while dragged, and swings again from where it was let go.
class PipeConnectPoint final : public Draggable {
 public:
  static constexpr float START_PUSH = 10.0f;  // the impulse that sets it swinging
  static constexpr float MAX_TILT = 90.0f;    // degrees either way while dragged
  static constexpr float TILT_GAIN = 15.0f;
  static constexpr float TILT_POWER = 1.5f;

  eng::Ref<eng::Transform> pivotPoint;
  eng::Ref<PipeView> ownerPipe;
  eng::Ref<eng::Rigidbody> rb;
  float length = 0.0f;  // from the pivot, when created

  PipeView* OwnerPipe() const { return ownerPipe.Get(); }
  // Follows the finger.
  void Connect();
  // Swings again, hinged where it now is.
  void Disconnect();
  // Keeps a dragged point within the hose's length of the pivot and tilts the end with how far
  // it is to the side: sign(dx) x (|dx| x 15)^1.5 degrees about z, at most 90.
  eng::Vec3 ConstraintPosition(const eng::Vec3& position);
  // The tilt for a point `dx` to the side of the pivot.
  static float TiltFor(float dx);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace mischief::pipe
