/*
 * Moves both lanes of traffic at one constant speed once started, wrapping each vehicle at the
 * road's ends.
 */
#include "game/minigames/cardriving/VehicleController.h"

#include "engine/scene/World.h"

namespace mischief::cardriving {

void VehicleController::Update() {
  if (!isStarted) return;
  const float step = SPEED * world().DeltaTime();
  for (auto& v : leftSides) {
    if (!v) continue;
    eng::Vec3 p = v->position();
    p.z -= step;
    // Lands exactly on the end, dropping any overshoot; a lap of 1003 units takes about 67
    // seconds.
    if (p.z < NEAR_END) p.z = FAR_END;
    v->SetPosition(p);
  }
  for (auto& v : rightSides) {
    if (!v) continue;
    eng::Vec3 p = v->position();
    p.z += step;
    if (p.z > FAR_END) p.z = NEAR_END;
    v->SetPosition(p);
  }
}

}  // namespace mischief::cardriving
