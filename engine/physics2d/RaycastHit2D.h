#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point{0.0f};
  Vec2 normal{0.0f, 1.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast length
};

}  // namespace eng
