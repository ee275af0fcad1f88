/*
 * Resolves the hit's collider reference anew on each call, so both accessors return null once that
 * reference yields nothing.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace eng {

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.Get();
  return c ? &c->gameObject() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace eng
