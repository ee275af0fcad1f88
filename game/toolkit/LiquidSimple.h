#pragma once
#include "game/toolkit/Liquid.h"

namespace mischief {

// The liquid driver without a fill level: it sloshes and takes colours like Liquid, never
// writes "_FillAmount", and reads originalColor on its first frame rather than when created.
class LiquidSimple : public Liquid {
 public:
  void SetProgress(float) = delete;
  void ShakeImmediately(float) = delete;
  void Step(float dt) override;

 protected:
  void Start() override;
};

}  // namespace mischief
