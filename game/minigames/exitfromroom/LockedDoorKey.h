#pragma once
#include "engine/anim/Animator.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace mischief::exitfromroom {

// A key lying in the room: picked up by the line's head, later shown turning in its door.
class LockedDoorKey final : public eng::Component {
 public:
  static constexpr const char* GET = "KeyGet";
  static constexpr const char* USE = "KeyUse";

  eng::Ref<eng::Animator> _animator;
  eng::Subject<void> OnGotten;
  bool taken = false;

  // Picked up: hangs under `owner` (keeping its world scale), plays "KeyGet" and hides.
  void MoveToOwner(eng::Transform& owner);
  // Shown in its door: plays "KeyUse" and hides.
  void Use();
  void Hide() { gameObject().SetActive(false); }

 private:
  void StartAnimationAndHide(const char* state);
};

}  // namespace mischief::exitfromroom
