#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief {

// A swinging timing gauge: while started, the needle swings sinusoidally about its local z.
// Several action pranks show it as decoration; the value it stops at is theirs to use or not.
class TimerView : public eng::Component {
 public:
  float speed = 5.0f;        // phase speed, radians per second
  float angleRange = 70.0f;  // swing amplitude, degrees
  eng::Ref<eng::Transform> clockHand;
  float progress = 0.0f;  // current swing, -1 .. 1
  float time = 0.0f;      // accumulated phase
  bool isStarted = false;

  void StartPlay() { isStarted = true; }
  // Freezes the needle where it is and returns its swing value.
  float StopPlay() {
    isStarted = false;
    return progress;
  }

 protected:
  void Update() override;
};

}  // namespace mischief
