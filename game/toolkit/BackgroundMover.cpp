#include "game/toolkit/BackgroundMover.h"

#include "engine/scene/World.h"

namespace mischief {

void BackgroundMover::Update() {
  // Anything but two live pieces is a template fault; stand still rather than index past them.
  if (!isRunning || parts.size() != 2 || !parts[0] || !parts[1]) return;
  const float step = speed * world().clock.DeltaTime();
  for (size_t i = 0; i < 2; ++i) {
    eng::Transform& part = *parts[i];
    eng::Vec3 p = part.position();
    p.x -= step;
    part.SetPosition(p);
    if (p.x <= RESET_X) part.SetPosition(parts[1 - i]->position() + eng::Vec3(offset, 0.0f, 0.0f));
  }
}

}  // namespace mischief
