#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::bubbleballs {

class Bubble;

// Pops the bubbles under a finger rubbed over the board: at every physics step while the
// pointer is held and not over a UI element, along the pointer's path since the last step (so a
// fast swipe skips none), every bubble a ray from the camera meets pops.
class BubbleRemover final : public eng::Component {
 public:
  static constexpr float PATH_STEP = 6.0f;  // window pixels between the rays along the path

  eng::Ref<eng::Camera> _Camera;
  std::vector<std::function<void()>> OnRemove;  // after each pop
  bool isLocked = true;

  // The bubbles rays through these window points meet (whole ones only), nearest first per ray.
  static std::vector<Bubble*> BubblesAlong(const eng::Camera& cam, eng::Vec2 from, eng::Vec2 to);

 protected:
  void FixedUpdate() override;

 private:
  std::optional<eng::Vec2> last_;  // the pointer at the last step it was held
};

}  // namespace mischief::bubbleballs
