#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::cardriving {

// Someone on the road, standing or walking 5 units up and down it; touched, they fall.
class Pedestrian final : public eng::Component {
 public:
  static constexpr float TURN_SECONDS = 0.3f;
  std::string startAnim;
  bool isWalk = false;
  float speed = 5.0f;  // seconds per walking leg
  eng::Ref<eng::Animator> anim;
  eng::Vec3 walkPoint1{0.0f}, walkPoint2{0.0f};
  bool fallen = false;

  void Touch();

 protected:
  void Start() override;

 private:
  void WalkTo(bool first);
};

}  // namespace mischief::cardriving
