#pragma once
#include <string_view>

#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace eng {

// Base of the components the UI walk looks for on every element, every ray and every build.
// The kind tag lets the walk sort a component with one cast instead of one per type. Parts
// expose their animatable values by name to tweens and animation clips ("color.a", "alpha",
// "fillAmount", "anchoredPosition.y", ...).
class UiPart : public Component, public Animatable {
 public:
  enum class Kind { Rect, Graphic, Group, Mask, Layout };
  explicit UiPart(Kind kind) : uiKind(kind) {}
  const Kind uiKind;

  bool SetAnimatedFloat(std::string_view, float) override { return false; }
  bool GetAnimatedFloat(std::string_view, float&) const override { return false; }
};

}  // namespace eng
