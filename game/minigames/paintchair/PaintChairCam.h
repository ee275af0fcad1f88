#pragma once
#include <cstdint>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::paintchair {

// Switches what the stage camera draws: the room with its victim, or the close-up of the seat
// on its stand.
class PaintChairCam : public eng::Component {
 public:
  uint32_t sceneGameLayer = 0xffffffffu;
  uint32_t inGameLayer = 0xffffffffu;
  eng::Ref<eng::Camera> camera;  // its own camera, taken when created

  void SetPaintingCam() {
    if (camera) camera->cullingMask = inGameLayer;
  }
  void SetSceneCam() {
    if (camera) camera->cullingMask = sceneGameLayer;
  }

 protected:
  void Awake() override {
    if (!camera) camera = gameObject().GetComponent<eng::Camera>();
  }
};

}  // namespace mischief::paintchair
