/*
 * Reports the win once: isAlreadyGoaled is set before OnGoal fires, so an entry while its
 * subscribers run cannot fire it again.
 */
#include "game/minigames/exitfromroom/Goal.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/exitfromroom/Animal.h"

namespace mischief::exitfromroom {

void Goal::OnTriggerEnter(eng::Collider& other) {
  if (isAlreadyGoaled) return;
  Animal* a = other.gameObject().GetComponent<Animal>();
  if (!a || a->place != AnimalPlace::InLine || a->IsDead()) return;
  isAlreadyGoaled = true;
  OnGoal.OnNext(&other);
}

}  // namespace mischief::exitfromroom
