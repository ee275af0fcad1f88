#include "game/minigames/pressshortcut/FingerPointer.h"

#include <cmath>

namespace mischief::pressshortcut {

void FingerPointer::LateUpdate() {
  if (!palm || !shape) return;
  const eng::Vec3 tip = transform().position();
  const eng::Vec3 base = palm->position();
  const eng::Vec3 d = base - tip;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-4f) return;
  // Points from the tip back to the palm; its length follows the drag.
  shape->SetPosition(tip);
  shape->SetRotation(eng::Quat(glm::vec3(0.0f, std::atan2(d.x, d.z), 0.0f)));
  shape->SetLocalScale(eng::Vec3(1.0f, 1.0f, flat / rest));
}

}  // namespace mischief::pressshortcut
