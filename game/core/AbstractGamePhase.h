#pragma once
#include <string>

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace mischief {

class BaseGameManager;

// One phase of a mini-game built of phases. A phase that ends is published on EndPhase; the
// manager that owns the phases subscribes for its own lifetime and moves on.
class AbstractGamePhase : public eng::Component {
 public:
  std::string phaseName;
  float progress = 0.0f;
  bool isInit = false;

  // Created once for the process.
  static eng::Subject<AbstractGamePhase*>& EndPhase();

  virtual void Init(BaseGameManager& baseGameManager) = 0;
  virtual void Execute() = 0;
  virtual void End();
};

}  // namespace mischief
