#pragma once
#include "engine/scene/Object.h"
#include "game/core/AbstractGamePhase.h"
#include "game/minigames/clownmakeup/ClownNose.h"

namespace mischief::clownmakeup {

class ClownMakeUpGameManager;

// The first phase: the menu offers the noses; the chosen one is copied and flies onto the
// victim's nose, and the phase ends.
class ClownNoseGamePhase : public AbstractGamePhase {
 public:
  static constexpr float STICK_SECONDS = 0.3f;

  eng::Ref<ClownMakeUpGameManager> manager;

  void Init(BaseGameManager& baseGameManager) override;
  void Execute() override {}
  void End() override;
  void SelectNose(ClownNose& nose);

 private:
  bool ended_ = false;
};

}  // namespace mischief::clownmakeup
