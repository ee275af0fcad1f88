/*
 * Polls pointer button 0 on each Update and latches done_, so later presses do nothing.
 */
#include "game/toolkit/Destroy.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace mischief {

void Destroy::Update() {
  if (done_ || !world().System<eng::Input>().GetMouseButtonDown(0)) return;
  done_ = true;
  if (newgameObject) eng::Destroy(*newgameObject);
}

}  // namespace mischief
