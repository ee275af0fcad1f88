#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::tietobed {

class TieToBedGameManager;

// The victim's side of the authored sequences: entry points the opening and the prank call on
// the victim shown in the stage ("VictimYawn", "VictimLieDown", "VictimWake").
class TieToBedCast final : public eng::Component {
 public:
  eng::Ref<TieToBedGameManager> game;

 protected:
  void Awake() override;

 private:
  eng::Animator* VictimAnim() const;
};

}  // namespace mischief::tietobed
