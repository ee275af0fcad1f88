#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mischief::shuffle {

// One victim variant of the template, on its root: its animator, the spot on its face where the
// insect ends and the phone it holds (whose parent is the hand that takes the box).
class ShuffleTarget : public eng::Component {
 public:
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<eng::Transform> _BugFace;
  eng::Ref<eng::GameObject> _Phone;
};

}  // namespace mischief::shuffle
