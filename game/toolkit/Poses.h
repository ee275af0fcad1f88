#pragma once
#include "engine/scene/Component.h"

namespace mischief {

// Puts a character in one of the authored poses: the animator's integer "pose", random in 1..11
// when the scene gives none in 1..12.
class poses : public eng::Component {
 public:
  int pose = 0;

 protected:
  void Start() override;
};

}  // namespace mischief
