#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/exitfromroom/Switcher.h"

namespace mischief::exitfromroom {

// Trapdoor flaps over a pit that swing open (local z angle up to _maxAngle) while the switch is
// pressed and close when it rises. While the flaps stand open past OPEN_BLOCK_ANGLE the pit
// cannot be crossed: _pit, a solid block filling it, is switched on.
class Pitfall final : public eng::Component {
 public:
  static constexpr float OPEN_BLOCK_ANGLE = 20.0f;

  eng::Ref<Switcher> _switch;
  std::vector<eng::Ref<eng::Transform>> _doors;
  float _openSpeed = 240.0f;
  float _closeSpeed = 120.0f;
  float _maxAngle = 90.0f;
  float _minAngle = 0.0f;
  eng::Ref<eng::Collider> _pit;

  // The first flap's local z angle in [-180, 180).
  float Angle() const;
  bool IsOpen() const { return Angle() > OPEN_BLOCK_ANGLE; }

 protected:
  void Start() override;

 private:
  void Begin(float rate);
  void SetAngle(float a);
  void AddAngle(float d);
  void UpdatePit();
  eng::Coroutine OpenOrClose(float rate);
  eng::CoroutineId _openOrClose{};
  bool running_ = false;
};

}  // namespace mischief::exitfromroom
