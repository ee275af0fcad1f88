/*
 * Provides line-of-sight tests by layer: SightMask builds the set of layers a ray can hit,
 * FirstSeenLayer casts the ray, and IsOneOf checks a layer against a list.
 */
#include "game/minigames/cuttheboard/Sight.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

int FirstSeenLayer(const eng::Vec3& origin, const eng::Vec3& direction, uint32_t mask) {
  eng::RaycastHit hit;
  // Triggers do not block the view.
  if (!eng::Physics::Raycast(origin, direction, hit, SIGHT_RANGE, mask,
                             eng::QueryTriggerInteraction::Ignore))
    return -1;
  return hit.gameObject() ? hit.gameObject()->layer : -1;
}

uint32_t SightMask(std::initializer_list<int> targets) {
  // Blocking layers belong in the mask so that a wall before a target is hit first and hides it.
  uint32_t mask = eng::Layers::Bit(eng::Layers::DEFAULT) | eng::Layers::Bit(FixedLayers::BOARD) |
                  eng::Layers::Bit(FixedLayers::LOCK);
  for (int t : targets) mask |= eng::Layers::Bit(t);
  return mask;
}

bool IsOneOf(int layer, std::initializer_list<int> layers) {
  for (int l : layers)
    if (l == layer) return true;
  return false;
}

}  // namespace mischief::cuttheboard
