#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace mischief {

// The small retry screen a mini-game template may carry: both buttons restart the running
// mini-game at once.
class GameScreenUI final : public eng::Component {
 public:
  eng::Ref<eng::Button> _retryButton;
  eng::Ref<eng::Button> _nextButton;

 protected:
  void Awake() override;
};

}  // namespace mischief
