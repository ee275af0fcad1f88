#pragma once
#include "engine/reactive/Subject.h"
#include "game/core/MaterialColorSet.h"
#include "game/minigames/exitfromroom/FloorSwitch.h"

namespace mischief::exitfromroom {

// A floor switch that drives push bars and trapdoors: OnDown when pressed, OnUp when it rises.
// It glows in OnColor while pressed.
class Switcher final : public FloorSwitch {
 public:
  MaterialColorSet OnColor;
  MaterialColorSet OffColor;
  eng::Subject<void> OnDown;
  eng::Subject<void> OnUp;

 protected:
  void Start() override;
  void Pressed() override;
  void Released() override;

 private:
  void Apply(const MaterialColorSet& c);
};

}  // namespace mischief::exitfromroom
