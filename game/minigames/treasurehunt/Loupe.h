#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/Draggable.h"

namespace mischief::treasurehunt {

// The magnifying glass. It faces the camera, and its lens shows the scene behind it enlarged,
// hidden things included (a camera of its own draws that view into the lens). Each frame, once
// the search is set up, it looks for hidden things straight through the lens centre: a thin
// sphere cast from detectPoint along its forward axis (away from the camera) against layerMask;
// an item it meets is found.
class Loupe : public Draggable {
 public:
  static constexpr float DETECT_RADIUS = 0.013f;
  static constexpr float DETECT_DISTANCE = 100.0f;

  uint32_t layerMask = 0;
  eng::Ref<eng::Transform> detectPoint;
  eng::Ref<eng::Camera> view;        // the camera it faces and whose view it enlarges
  eng::Ref<eng::Camera> lensCamera;  // draws the enlarged view into the lens
  float lensRadius = 0.1f;
  float magnification = 1.8f;
  // Off until the search is set up (the item bar linked): nothing is found before.
  bool detecting = false;

 protected:
  void LateUpdate() override;

 private:
  void Face();
  void Detect();
};

}  // namespace mischief::treasurehunt
