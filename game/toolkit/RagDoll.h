#pragma once
#include "engine/scene/Component.h"

namespace mischief {

// Switches the animator off 1 to 4 seconds after start, so the body goes limp.
class RagDoll : public eng::Component {
 public:
  float time = 0.0f;
  float counter = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mischief
