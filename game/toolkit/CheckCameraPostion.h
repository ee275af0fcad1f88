#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace mischief {

// A trigger the 2D fluid fills: once more than four particles of the fluid's main colour have
// reached it during play, it fires its callback once with the height it was set up at.
class CheckCameraPostion : public eng::Component {
 public:
  float posY = 0.0f;
  std::function<void(float)> Ontrigger;
  bool isTrigger = false;
  int triggerCount = 0;

  void Init(std::function<void(float)> callback);
  // One particle entering the trigger (called by the 2D trigger contact).
  void OnParticleEnter(bool isMainColor);

 protected:
  void Awake() override;
};

}  // namespace mischief
