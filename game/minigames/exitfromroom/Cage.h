#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace mischief::exitfromroom {

class Animal;

// A cage holding one animal beside it in the room (not below it: the cage's own renderers
// vanish when it opens). The line's head opens it; the animal then hops to the line's tail.
class Cage final : public eng::Component {
 public:
  static constexpr const char* OPEN_ANIMATION = "OpenCage";
  static constexpr float VANISH_DELAY = 0.4f;

  eng::Ref<Animal> _capturedAnimal;
  std::vector<eng::Ref<eng::Animator>> _openAnims;
  eng::Ref<eng::Collider> _triggerCollider;
  eng::Subject<Animal*> OnOpen;
  bool IsAlreadyOpen = false;
  std::vector<eng::Ref<eng::MeshRenderer>> _renderers;

  Animal* CapturedAnimal() const { return _capturedAnimal.Get(); }
  void Open();

 protected:
  void Start() override;
};

}  // namespace mischief::exitfromroom
