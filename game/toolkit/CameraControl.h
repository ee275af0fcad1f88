#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief {

// A camera rig that glides between preset views. Each frame of a move the camera covers the
// share frame time x MoveSpeed (at most all) of what is left to the view's position and
// rotation, so it eases in; once within 0.01 of both it is put exactly on the view and stops. A
// move to a target adds the target's position to the view's (a view relative to an object).
class CameraControl : public eng::Component {
 public:
  struct CameraSet {
    eng::Vec3 Pos{0.0f};
    eng::Vec3 Rot{0.0f};  // Euler angles, degrees
    float MoveSpeed = 1.0f;
  };
  static constexpr float ARRIVED = 0.01f;  // units, and degrees

  eng::Ref<eng::Transform> trans;
  std::vector<CameraSet> cameraSet;
  eng::Ref<eng::Transform> TargetTrans;
  bool toTarget = false;
  bool bMove = false;
  int currentSetNum = 0;

  // Glides to view `num`; a number outside the views is ignored.
  void MoveStart(int num);
  // Glides to view `num` placed relative to `target`.
  void MoveToTarget(eng::Transform& target, int num);
  // A view of a camera at `position` looking at `lookAt`.
  static CameraSet ViewAt(eng::Vec3 position, eng::Vec3 lookAt, float moveSpeed);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace mischief
