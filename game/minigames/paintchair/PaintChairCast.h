#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::paintchair {

class PaintChairGameManager;

// The victim's side of the prank sequence: entry points the timeline calls on the chosen
// target's victim ("VictimWalk", "VictimStop", "VictimSit", "VictimStand", "VictimSurprised",
// "VictimAngry").
class PaintChairCast : public eng::Component {
 public:
  eng::Ref<PaintChairGameManager> game;

 protected:
  void Awake() override;
};

}  // namespace mischief::paintchair
