#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/exitfromroom/Switcher.h"

namespace mischief::exitfromroom {

// A bar that extends (its local z scale grows to _maxScale) while its switch is pressed and
// pulls back to its starting length when the switch rises. A new switch event always replaces
// the running movement, so a bar reverses from wherever it is.
class Pusher final : public eng::Component {
 public:
  eng::Ref<Switcher> _switch;
  eng::Ref<eng::Transform> _pushBar;
  float _maxScale = 1.0f;
  float _pushSpeed = 3.0f;
  float _pullSpeed = 0.5f;
  float _minScale = 0.1f;

 protected:
  void Start() override;

 private:
  void Begin(float rate);
  eng::Coroutine PushOrPull(float rate);
  eng::CoroutineId _pushOrPull{};
  bool running_ = false;
};

}  // namespace mischief::exitfromroom
