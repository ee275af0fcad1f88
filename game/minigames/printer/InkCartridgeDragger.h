#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/minigames/printer/InkTray.h"
#include "game/toolkit/PieceDragger.h"

namespace mischief::printer {

// Picks up a loose cartridge under the finger, lifts it and carries it over the printer on a
// horizontal plane; let go, it clicks into the nearest free tray within reach or goes back to
// its spot. While a cartridge settles the dragger is locked.
class InkCartridgeDragger final : public PieceDragger<InkCartridge> {
 public:
  static constexpr float LIFT_HEIGHT = 1.5f;  // world y of the carrying plane
  static constexpr float LIFT_SECONDS = 0.2f;
  static constexpr float SNAP_SECONDS = 0.3f;
  static constexpr float HOME_SECONDS = 0.5f;
  static constexpr float REACH = 1.0f;         // a tray farther than this is out of reach
  static constexpr float DEPTH_SQUASH = 3.0f;  // depth differences count a third

  std::vector<eng::Ref<InkTray>> connectableTargets;  // the manager's trays, taken at start

  // The free tray nearest to `position` by the depth-squashed distance, within reach, or null.
  InkTray* NearestFreeTray(const eng::Vec3& position) const;

 protected:
  void Start() override;
  bool CanPick(const InkCartridge& cartridge) const override { return !cartridge.isPlaced; }
  void Picked(InkCartridge& cartridge) override;
  void CarryPlane(eng::Vec3& point, eng::Vec3& normal) const override;
  void Settle(eng::Ref<InkCartridge> dropped) override;
};

}  // namespace mischief::printer
