#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/bubbleballs/MainBall.h"

namespace mischief::bubbleballs {

// Watches the balls: every BATCH_STEPS physics steps it reports the lowest height an active ball
// was reported at (a batch without reports reports nothing), which the camera follows; it greys
// the inactive balls.
class MainBallObserver final : public eng::Component {
 public:
  static constexpr int BATCH_STEPS = 10;

  std::vector<eng::Ref<MainBall>> _balls;
  std::shared_ptr<eng::Material> _deactiveBallMaterial;
  std::function<void(float)> onMinPositionY;  // the lowest height of each batch

  // Starts watching `_balls` afresh (a new ball set).
  void ResetStream();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  std::optional<float> batchMin_;
  int steps_ = 0;
};

}  // namespace mischief::bubbleballs
