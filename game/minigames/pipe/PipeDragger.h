#pragma once
#include "engine/scene/Object.h"
#include "game/minigames/pipe/PipeConnectPoint.h"
#include "game/toolkit/StandardDragger.h"

namespace mischief::pipe {

// The standard pick, carry and snap, with a picked pipe end kept within its hose's length of
// its pivot and tilted toward the side it is pulled to.
class PipeDragger final : public StandardDragger {
 public:
  eng::Ref<PipeConnectPoint> currentPipe;

 protected:
  Draggable* ReturnClickedObject(eng::SceneRaycastHit& hit) override;
  void MoveTarget() override;
};

}  // namespace mischief::pipe
