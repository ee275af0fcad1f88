#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::facepaint {

class FacePaintGameManager;

// The victim's side of the prank sequence, on the stage's chosen face: "VictimWake" (the eyes
// open), "VictimSitUp", "VictimShock" and "VictimAngry".
class FacePaintCast : public eng::Component {
 public:
  static constexpr float SIT_UP_DEGREES = 80.0f;
  static constexpr float SIT_UP_SECONDS = 0.6f;
  static constexpr float FACE_SECONDS = 0.3f;

  eng::Ref<FacePaintGameManager> game;

 protected:
  void Awake() override;
};

}  // namespace mischief::facepaint
