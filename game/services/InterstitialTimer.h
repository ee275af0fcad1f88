#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief {

// Spaces interstitials by InterstitialInterval seconds of game time (read from the remote
// configuration at every test; 1.0 when there is no store). A scene singleton: the first one
// stays, a later one destroys its own object.
class InterstitialTimer final : public eng::Component {
 public:
  static inline eng::Ref<InterstitialTimer> Singleton;

  // Game clock seconds when the timer was last started.
  float startedTime = 0.0f;

  void StartTimer();
  bool CanShow() const;

 protected:
  void Awake() override;
};

}  // namespace mischief
