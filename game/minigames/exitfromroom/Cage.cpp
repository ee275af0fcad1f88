/*
 * Holds an animal until Open, which then plays the opening, hides the cage's meshes after a delay
 * and reports the captured animal.
 */
#include "game/minigames/exitfromroom/Cage.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/Animal.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::exitfromroom {

// Gathers the renderers at all depths below the cage, but not its own. The captive's collider is
// switched off so that it causes no contacts while caged.
void Cage::Start() {
  _renderers.clear();
  std::function<void(eng::Transform&)> collect = [&](eng::Transform& t) {
    for (eng::Transform* child : t.children()) {
      for (eng::MeshRenderer* r : child->gameObject().GetComponents<eng::MeshRenderer>())
        _renderers.emplace_back(r);
      collect(*child);
    }
  };
  collect(transform());
  if (Animal* a = _capturedAnimal.Get()) {
    a->place = AnimalPlace::Caged;
    if (a->_collider) a->_collider->SetEnabled(false);
  }
}

void Cage::Open() {
  if (IsAlreadyOpen) return;
  if (_triggerCollider) _triggerCollider->SetEnabled(false);
  for (auto& anim : _openAnims)
    if (anim) {
      anim->Play(OPEN_ANIMATION);
      anim->Update(0.0f);
    }
  IsAlreadyOpen = true;
  HapticActiveManager::Impact();
  Invoke(VANISH_DELAY, [this] {
    for (auto& r : _renderers)
      if (r) r->gameObject().SetActive(false);
  });
  // Observers are checked now, but the report goes through Invoke, after Open has returned.
  if (OnOpen.HasObservers()) Invoke(0.0f, [this] { OnOpen.OnNext(_capturedAnimal.Get()); });
}

}  // namespace mischief::exitfromroom
