#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace mischief {

// A retry prompt a mini-game puts up by itself (through ScreenLoader). Its button stays hidden
// until the mini-game hands it what a retry does.
class RetryScreen final : public eng::Component {
 public:
  eng::Ref<eng::Button> retryBtn;

  // Adds one more click listener that calls `callback` (if any) and shows the button.
  void EnableBtn(std::function<void()> callback);

 protected:
  void Awake() override;
};

}  // namespace mischief
