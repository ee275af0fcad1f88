#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// Spins at rotationAxis degrees per second about x, y and z while playing.
class SelfRotate : public eng::Component {
 public:
  bool isPlay = false;
  eng::Vec3 rotationAxis{0.0f};

  void Play(bool play) { isPlay = play; }
  // Stops and turns back to no rotation in 0.5 s.
  void ResetRotation();

 protected:
  void Update() override;
};

}  // namespace mischief
