#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"
#include "game/minigames/printer/DragableInkTube.h"
#include "game/minigames/printer/InkCartridge.h"

namespace mischief::printer {

// Drags a tube end under the finger on the vertical plane of the printer's trays; let go, it
// plugs onto the nearest unconnected cartridge lid within reach or swings back home. While an
// end settles the dragger is locked.
class PrinterTubeDragger final : public eng::Component {
 public:
  static constexpr float SNAP_SECONDS = 0.3f;
  static constexpr float HOME_SECONDS = 0.5f;
  static constexpr float REACH = 1.0f;
  static constexpr float ABOVE_LID = 0.2f;  // the end rests this far over the lid

  uint32_t InGameLayer = ~eng::Layers::Bit(eng::Layers::IGNORE_RAYCAST);
  eng::Ref<eng::Camera> cam;
  eng::Ref<DragableInkTube> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  bool isLock = false;
  std::vector<eng::Ref<InkCartridge>> connectableTargets;  // the pairs' cartridges, at start

  // The unconnected cartridge whose lid is nearest to `position`, within reach, or null.
  InkCartridge* NearestFreeCartridge(const eng::Vec3& position) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Press();
  void Release();
  void Carry();
  void EndSettling();
  bool settling_ = false;
};

}  // namespace mischief::printer
