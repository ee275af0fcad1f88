#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// A transform's world position carried to `end` in `jumps` arcs of `height` above the straight
// line: the line is followed at the tween's eased progress e, and each arc is a parabola over
// its share of e (the up half easing out, the down half easing in), so the tween's ease sets the
// pace of the whole flight. The start is read when the tween starts, after its delay. A Yoyo
// loop flies back along the same arcs.
class JumpTween final : public TweenCore {
 public:
  Ref<Transform> target;
  Vec3 start{0.0f};
  Vec3 end{0.0f};
  float height = 1.0f;
  int jumps = 1;  // fewer than one counts as one

  // The point at eased progress e (0..1) of a flight from `from` to `to`.
  static Vec3 PointAt(const Vec3& from, const Vec3& to, float height, int jumps, float e);

 protected:
  void OnStart() override;
  void Render(int loopIndex, double local) override;
};

}  // namespace eng
