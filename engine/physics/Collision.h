#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// One point of contact, seen from the receiving side: the normal points from the other collider
// toward this one.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float separation = 0.0f;  // negative when the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A solid contact between two colliders, as told to one of them. Valid during the callback only.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
  GameObject* gameObject = nullptr;  // the other collider's object
  Collider* thisCollider = nullptr;
  std::vector<ContactPoint> contacts;  // empty on exit
  // Velocity of the other side relative to this one, before the step resolved the contact.
  Vec3 relativeVelocity{0.0f};
};

}  // namespace eng
