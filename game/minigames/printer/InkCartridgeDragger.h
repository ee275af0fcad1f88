#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/minigames/printer/InkTray.h"

namespace mischief::printer {

// Picks up a loose cartridge under the finger, lifts it and carries it over the printer on a
// horizontal plane; let go, it clicks into the nearest free tray within reach or goes back to
// its spot. While a cartridge settles the dragger is locked.
class InkCartridgeDragger final : public eng::Component {
 public:
  static constexpr float LIFT_HEIGHT = 1.5f;  // world y of the carrying plane
  static constexpr float LIFT_SECONDS = 0.2f;
  static constexpr float SNAP_SECONDS = 0.3f;
  static constexpr float HOME_SECONDS = 0.5f;
  static constexpr float REACH = 1.0f;         // a tray farther than this is out of reach
  static constexpr float DEPTH_SQUASH = 3.0f;  // depth differences count a third

  uint32_t InGameLayer = ~eng::Layers::Bit(eng::Layers::IGNORE_RAYCAST);
  eng::Ref<eng::Camera> cam;
  eng::Ref<InkCartridge> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  eng::Vec3 pickedPosition{0.0f};
  bool isLock = false;
  std::vector<eng::Ref<InkTray>> connectableTargets;  // the manager's trays, taken at start

  // The free tray nearest to `position` by the depth-squashed distance, within reach, or null.
  InkTray* NearestFreeTray(const eng::Vec3& position) const;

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
