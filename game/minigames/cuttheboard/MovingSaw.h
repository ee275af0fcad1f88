#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// A saw running back and forth between where it starts and `_endPoint`, `_span` seconds each
// way. The span must be positive (the layout reader rejects 0).
class MovingSaw final : public eng::Component {
 public:
  bool _move = true;
  eng::Ref<eng::Transform> _endPoint;
  float _span = 1.0f;
  eng::Ref<eng::Transform> _transform;
  eng::Vec3 _startPos{0.0f}, _endPos{0.0f};
  double _startTime = 0.0;

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace mischief::cuttheboard
