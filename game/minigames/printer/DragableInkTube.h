#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/toolkit/EventList.h"

namespace mischief::printer {

// The draggable end of an ink tube.
class DragableInkTube final : public eng::Component {
 public:
  EventList OnConnected;  // called once it sits on a cartridge's lid
  bool isDraggable = true;
  eng::Ref<InkCartridge> connectedInkCartridge;
  eng::Vec3 originPos{0.0f};  // where a drop away from every cartridge sends it back
  // Set once the rack has landed and originPos holds the landed place. Until then a grab is
  // refused: a drop would send the end to a home it never had.
  bool isPrepared = false;
};

}  // namespace mischief::printer
