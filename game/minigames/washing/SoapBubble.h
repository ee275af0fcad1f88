#pragma once
#include "engine/scene/Component.h"

namespace mischief::washing {

// A soap bubble stuck to the target (tag "Bubble", a sphere collider the water finds). It grows
// from nothing to a random size in [MinSize, MaxSize] (times the scale it was placed at) in
// GROW_SECONDS.
class SoapBubble : public eng::Component {
 public:
  static constexpr float GROW_SECONDS = 0.5f;
  float MinSize = 0.5f;
  float MaxSize = 1.0f;
  float size = 0.0f;
  bool rinsed = false;  // hit by the water already (its object goes at the end of the frame)

 protected:
  void Start() override;
};

}  // namespace mischief::washing
