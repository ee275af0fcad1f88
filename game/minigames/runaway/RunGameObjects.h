#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::runaway {

// An obstacle on the course. Hit, it is knocked away and is gone 2 s later.
class RunGameObjects final : public eng::Component {
 public:
  static constexpr float KNOCK_MASS = 0.2f;  // turns the knock's impulse into a velocity
  static constexpr float GONE_AFTER = 2.0f;
  float width = 1.0f;
  bool bCol = false;  // already hit

  void Knock();

 protected:
  void Update() override;

 private:
  eng::Vec3 velocity_{0.0f};
};

}  // namespace mischief::runaway
