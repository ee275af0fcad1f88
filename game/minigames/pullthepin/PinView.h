#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::pullthepin {

// One pin. It rests at originalPos and slides to pulledPos along its own axis (the local -x);
// a move takes MOVE_SECONDS, during which it is locked. A tap toggles it in or out; a swipe moves
// it only when it points the way the pin would go.
class PinView final : public eng::Component {
 public:
  static constexpr float MOVE_SECONDS = 0.25f;
  // A swipe must point this far toward the pin's next place (dot product, reference units
  // against metres) to move it.
  static constexpr float SWIPE_TOWARD = 0.1f;

  eng::Vec3 originalPos{0.0f};
  eng::Vec3 pulledPos{0.0f};
  bool isAtOriginal = true;
  // The pin's own length along its axis (the pull is this less PIN_KEEP_IN), set by the builder.
  float length = 1.0f;

  bool IsLocked() const { return isLocked; }
  const eng::Vec3& PulledPos() const { return pulledPos; }
  eng::Vec3 GetMiddlePoint() const { return (originalPos + pulledPos) * 0.5f; }
  // Toward its other place. `direction` is the swipe (x right, y up); a tap ignores it.
  void Move(eng::Vec2 direction, bool isTap);

 protected:
  void Awake() override;

 private:
  bool isLocked = false;
};

}  // namespace mischief::pullthepin
