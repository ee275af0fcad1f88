#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// Turns to a fixed local rotation when told to (an authored sequence's entry point).
class SimpleRotateCallBack : public eng::Component {
 public:
  eng::Vec3 targetRot{0.0f};  // local Euler degrees
  float duration = 0.0f;

  void Execute();

 protected:
  void Awake() override;
};

}  // namespace mischief
