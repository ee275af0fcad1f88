#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/minigames/chargephone/ChargePhoneLayout.h"
#include "game/toolkit/Draggable.h"
#include "game/toolkit/StandardDragger.h"
#include "game/toolkit/StretchBetween.h"
#include "game/toolkit/TetherDragConstraint.h"

namespace mischief::chargephone {

// The table of a charge-phone stage and what lies on it, laid out from a level's layout: the
// table is rebuilt to its size, the phone, the charger and the plug are put in their places, the
// cable gets its length (the plug can go no farther from the charger than it allows), the
// dragger's plane is lifted over the new table top, and the camera frames it.
class ChargePhoneTable final : public eng::Component {
 public:
  // The camera's view of the table, from the middle of its top.
  static constexpr float CAMERA_UP = 1.35f;
  static constexpr float CAMERA_BACK = 1.0f;
  static constexpr float LOOK_AHEAD = 0.02f;

  eng::Ref<eng::Transform> stage;  // the table is (re)built under it
  eng::Ref<eng::GameObject> tableObject;
  eng::Ref<eng::Transform> phone;
  eng::Ref<eng::Transform> socket;
  eng::Ref<eng::Transform> charger;
  eng::Ref<eng::Transform> outlet;
  eng::Ref<Draggable> plug;
  eng::Ref<StretchBetween> cable;
  eng::Ref<TetherDragConstraint> tether;
  eng::Ref<StandardDragger> dragger;
  eng::Ref<eng::Transform> cameraPose;

  void Arrange(const ChargePhoneLayout& layout);
  // The layout last arranged.
  const ChargePhoneLayout& Layout() const { return layout_; }

 private:
  ChargePhoneLayout layout_;
};

}  // namespace mischief::chargephone
