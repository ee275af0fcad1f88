#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Transform;

// Rotates `upper` (shoulder) and `lower` (elbow) so that `end` (the hand, a descendant of
// lower) reaches `target`, with the elbow bent toward `pole`. Bone lengths are taken from the
// present world positions. A target out of reach gets the arm fully stretched toward it.
// `weight` blends from the present pose (0) to the solved one (1).
void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const Vec3& target,
                    const Vec3& pole, float weight = 1.0f);

// Applies SolveTwoBoneIK every LateUpdate, after the animators wrote their pose, so a clip can
// swing the arm and the reach still wins.
class TwoBoneIKConstraint : public Component {
 public:
  Ref<Transform> upper, lower, end;
  Ref<Transform> target;
  Ref<Transform> hint;  // the pole; without one the elbow keeps its present bend side
  float weight = 1.0f;

  void Solve();

 protected:
  void LateUpdate() override { Solve(); }
};

}  // namespace eng
