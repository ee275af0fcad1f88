#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/FingerKey.h"

namespace mischief {

// One finger of the hand in the keyboard prank: dragged over the keys, bounded by the local z
// floor and by its left and right neighbours around the hand's origin.
class FingerDraggable : public eng::Component {
 public:
  bool isDraggable = true;
  eng::Ref<eng::Transform> fingerTip;
  eng::Ref<FingerKey> currentPressedKey;
  eng::Vec3 originPos{0.0f};
  float limitLowZ = 0.0f;  // least local z
  eng::Ref<eng::Transform> constraintLeft;
  eng::Ref<eng::Transform> constraintRight;
  eng::Ref<eng::Transform> handOrigin;
  eng::Color defaultCol{1.0f};  // of its material, taken when created

  void SetUpConstraint(eng::Transform* origin, eng::Transform* left, eng::Transform* right);
  void SetOriginalPos();
  // Releases the key it rests on and goes home in 0.5 s.
  void BackToOriginalPos();
  void MoveTo(const eng::Vec3& position);
  // True: the keyboard's pressed colour with the finger's own alpha; false: its own colour.
  void CheckPressCorrectKey(bool correct);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ApplySideLimits();
  void SetColor(const eng::Color& c);
};

}  // namespace mischief
