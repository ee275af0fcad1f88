#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Makes a UI element pulse: its scale swings between (1 - 2 x depth) and 1 of its size over
// intervalTime seconds per swing pair.
class EnphasisUI final : public eng::Component {
 public:
  eng::Transform* trans = nullptr;
  eng::Vec3 defaultScale{1.0f};
  float timeCount = 0.0f;
  float intervalTime = 1.0f;  // the pulse period as set on the element; halved at start
  float enphasisScale = 0.1f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mischief
