#pragma once
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A point of a 2D contact as seen by the receiver: the normal points from the other collider
// toward this one.
struct ContactPoint2D {
  Vec2 point{0.0f};
  Vec2 normal{0.0f, 1.0f};
  float separation = 0.0f;
};

// A solid 2D contact told to one side. Valid during the callback only.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // this side's collider
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if any
  GameObject* gameObject = nullptr;      // the other collider's object
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vec2 relativeVelocity{0.0f};           // the other side's velocity minus this side's
};

}  // namespace eng
