#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Random.h"

namespace mischief::dighole {

// Moves the chosen prank item under the finger on a level plane above the ground and, while it
// is held over the hole, drops a falling copy of it every `coolDown` seconds.
class PrankItemDragger : public eng::Component {
 public:
  static constexpr float DRAG_HEIGHT = 0.3f;  // the drag plane's height above the hole centre
  static constexpr float HAND_HEIGHT = 0.3f;
  static constexpr float DRAG_NUDGE_Z = -0.03f;
  static constexpr float DROP_TOSS = 0.35f;  // the largest sideways speed a drop leaves with

  eng::Ref<eng::GameObject> target;
  bool isMouseDragging = false;
  eng::Ref<eng::Camera> cam;  // the main camera when left empty
  eng::Ref<eng::GameObject> hand;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  eng::Subject<eng::Ref<eng::Transform>> OnPut;
  float coolDown = 0.5f;
  float curCoolDown = 0.0f;

  // Takes `item` as the item being placed (a previous one is destroyed); its drops are copies
  // of `source`. The held item's colliders are switched off, so its drops fall free of it.
  void SetTarget(eng::GameObject& item, eng::Template source);
  // Switches off the target, if any, and the hand.
  void HideTheHand();

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Camera* Cam();
  void TakeGrip();
  void PlaceHand();
  void DropCopy();
  eng::Template source_;
  // A little sideways toss per drop, so copies dropped at one spot tumble into a heap rather
  // than balance in a column.
  eng::Random toss_{17};
};

}  // namespace mischief::dighole
