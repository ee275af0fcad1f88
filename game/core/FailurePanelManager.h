#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief {

// The panel on the failure screen. Show and Hide switch it; End finishes it, after which OnEnd
// is told once (the level loop then counts the level and moves on).
class FailurePanelManager final : public eng::Component {
 public:
  // The panel object shown on the failure screen.
  eng::Ref<eng::GameObject> _panel;
  std::vector<std::function<void()>> OnEnd;

  void Show();
  void Hide();
  void End();
  bool IsShown() const { return shown_; }

 private:
  void InvokeOnEnd();
  bool shown_ = false;
};

}  // namespace mischief
