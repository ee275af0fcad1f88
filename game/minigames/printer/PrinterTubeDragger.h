#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/minigames/printer/DragableInkTube.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/toolkit/PieceDragger.h"

namespace mischief::printer {

// Drags a tube end under the finger on the vertical plane of the printer's trays; let go, it
// plugs onto the nearest unconnected cartridge lid within reach or swings back home. While an
// end settles the dragger is locked.
class PrinterTubeDragger final : public PieceDragger<DragableInkTube> {
 public:
  static constexpr float SNAP_SECONDS = 0.3f;
  static constexpr float HOME_SECONDS = 0.5f;
  static constexpr float REACH = 1.0f;
  static constexpr float ABOVE_LID = 0.2f;  // the end rests this far over the lid

  std::vector<eng::Ref<InkCartridge>> connectableTargets;  // the pairs' cartridges, at start

  // The unconnected cartridge whose lid is nearest to `position`, within reach, or null.
  InkCartridge* NearestFreeCartridge(const eng::Vec3& position) const;

 protected:
  void Start() override;
  bool CanPick(const DragableInkTube& end) const override {
    return end.isDraggable && end.isPrepared;
  }
  void CarryPlane(eng::Vec3& point, eng::Vec3& normal) const override;
  void Settle(eng::Ref<DragableInkTube> dropped) override;
};

}  // namespace mischief::printer
