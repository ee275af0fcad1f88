#pragma once
#include "game/minigames/exitfromroom/Electrical.h"
#include "game/minigames/exitfromroom/FloorSwitch.h"

namespace mischief::exitfromroom {

// A floor switch that toggles a current once per press; rising again changes nothing.
class ElectricalSwitch final : public FloorSwitch {
 public:
  eng::Ref<Electrical> electrical;
  eng::Color OnColor{1.0f};
  eng::Color OffColor{1.0f};

 protected:
  void Pressed() override;
  void Released() override;
};

}  // namespace mischief::exitfromroom
