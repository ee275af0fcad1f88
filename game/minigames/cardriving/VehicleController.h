#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief::cardriving {

// The traffic: oncoming vehicles along -z, overtaking ones along +z, each coming round again
// when it leaves the road.
class VehicleController final : public eng::Component {
 public:
  static constexpr float SPEED = 15.0f;
  static constexpr float NEAR_END = -3.0f;
  static constexpr float FAR_END = 1000.0f;
  std::vector<eng::Ref<eng::Transform>> leftSides;
  std::vector<eng::Ref<eng::Transform>> rightSides;
  bool isStarted = false;

 protected:
  void Update() override;
};

}  // namespace mischief::cardriving
