/*
 * Raises an animal's drag while it touches the stopper and clears it a moment after contact ends;
 * other bodies are ignored.
 */
#include "game/minigames/cuttheboard/DoorPush.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cuttheboard/Animal.h"

namespace mischief::cuttheboard {

void DoorPush::OnCollisionEnter(const eng::Collision& c) {
  if (!c.gameObject || !c.gameObject->GetComponent<Animal>() || !c.rigidbody) return;
  c.rigidbody->SetDrag(BRAKE_DRAG);
}

void DoorPush::OnCollisionExit(const eng::Collision& c) {
  if (!c.gameObject || !c.gameObject->GetComponent<Animal>()) return;
  // Held as a Ref and tested again later, because the animal may be destroyed before the delay
  // ends.
  eng::Ref<eng::Rigidbody> rb = c.gameObject->GetComponent<eng::Rigidbody>();
  Invoke(RELEASE_AFTER, [rb] {
    if (rb) rb->SetDrag(0.0f);
  });
}

}  // namespace mischief::cuttheboard
