#pragma once
#include "engine/scene/Component.h"

namespace mischief {

// Pops a UI element in: shown at scale 0, it waits delayTime seconds, then grows over one
// second with an in-out-back ease (a small overshoot) each time it is shown or enabled.
class PopUpUI final : public eng::Component {
 public:
  float time = 0.0f;
  bool bShow = false;
  float delayTime = 0.0f;

  void Show();
  void Hide();

  // The in-out-back ease the growth follows, x from 0 to 1.
  static float InOutBack(float x);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
};

}  // namespace mischief
