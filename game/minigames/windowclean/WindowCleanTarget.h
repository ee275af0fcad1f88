#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/content/CharacterBuilder.h"

namespace mischief::windowclean {

// The person behind the glass: walks between two points for ever (speed seconds a leg, easing
// in, turning in TURN_SECONDS to face the way), and panics when the fog goes: stops, turns to
// the window and starts.
class WindowCleanTarget : public eng::Component {
 public:
  static constexpr float TURN_SECONDS = 0.3f;
  eng::Ref<eng::Transform> walkPoint1;
  eng::Ref<eng::Transform> walkPoint2;
  float speed = 2.0f;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::MeshRenderer> face;
  bool panicking = false;

  void WalkToPoint1();
  void WalkToPoint2();
  void Reveal();
  void Panic();

 protected:
  void Start() override;

 private:
  void WalkTo(eng::Transform* to, eng::Transform* from, bool toFirst);
};

}  // namespace mischief::windowclean
