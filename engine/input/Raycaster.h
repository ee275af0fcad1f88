#pragma once
#include <cstdint>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

// What a ray into the 3D scene hit. The physics module fills it in; the event system uses it to
// route pointer events that no UI element took.
struct SceneRaycastHit {
  Ref<GameObject> object;
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
  Vec2 textureCoord{0.0f};
};

class SceneRaycaster {
 public:
  virtual ~SceneRaycaster() = default;
  // First hit along the ray within maxDistance against the layers in layerMask.
  virtual bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                       SceneRaycastHit& hit) = 0;
};

}  // namespace eng
