#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// A key of the keyboard prank as the finger dragger uses it. The prank's key derives from it.
class FingerKey : public eng::Component {
 public:
  bool isPressed = false;
  bool isTarget = false;  // one of the keys of the shortcut to press

  virtual void Press(bool pressed) = 0;
  // Distance from a point to the key, as the prank measures it.
  virtual float MinimumDistance(const eng::Vec3& point) const = 0;
};

// What the finger dragger and its fingers read of the running keyboard prank. The prank's
// manager implements it and registers itself with its life token, so a destroyed manager counts
// as absent.
class IFingerKeyboard {
 public:
  virtual ~IFingerKeyboard() = default;
  virtual bool IsPlaying() const = 0;
  virtual std::vector<FingerKey*> FingerKeys() const = 0;
  virtual eng::Color PressedColor() const = 0;

  static IFingerKeyboard* Current();
  static void SetCurrent(IFingerKeyboard* keyboard, std::weak_ptr<void> life);
};

}  // namespace mischief
