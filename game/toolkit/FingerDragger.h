#pragma once
#include <memory>
#include <vector>

#include "engine/input/Raycaster.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "game/toolkit/FingerDraggable.h"
#include "game/toolkit/FingerKey.h"

namespace mischief {

// The keyboard prank's hand: drags one finger at a time over the keys and presses the nearest
// free key it is let go on. Acts only while the keyboard prank is Playing.
class FingerDragger : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;  // when unset at start: the main camera
  eng::Ref<FingerDraggable> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  eng::Vec3 pickedPosition{0.0f};
  bool isLock = false;
  std::vector<eng::Ref<FingerKey>> connectableTargets;  // the keyboard's keys, at start

  std::shared_ptr<eng::SceneRaycaster> raycaster;  // null: the event system's

  // The nearest unpressed key closer than 0.3 to the finger, or null.
  FingerKey* NearestKey(const FingerDraggable& finger) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Vec2 PointerPosition() const;
  void Grab();
  void Release();
  void EndSettling();

  bool settling_ = false;

  bool grabLogged_ = false;  // the first grab's line is written
  eng::Ref<FingerDraggable> settlingFinger_;
};

}  // namespace mischief
