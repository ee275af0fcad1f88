#pragma once
#include "engine/ui/UiPart.h"

namespace eng {

// Fades and gates a whole subtree: alpha multiplies into every graphic below; interactable off
// disables every selectable below; blocksRaycasts off lets pointers pass through.
class CanvasGroup final : public UiPart {
 public:
  CanvasGroup() : UiPart(Kind::Group) {}
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // "alpha".
  bool SetAnimatedFloat(std::string_view property, float value) override {
    if (property != "alpha") return false;
    alpha = value;
    return true;
  }
  bool GetAnimatedFloat(std::string_view property, float& value) const override {
    if (property != "alpha") return false;
    value = alpha;
    return true;
  }
};

}  // namespace eng
