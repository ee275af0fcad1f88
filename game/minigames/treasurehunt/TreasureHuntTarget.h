#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/content/FaceEyes.h"
#include "game/minigames/treasurehunt/TreasureItem.h"

namespace mischief::treasurehunt {

// A character with things hidden on them. Their eyes follow the glass, they blink now and
// then, and each find makes them sad.
class TreasureHuntTarget : public eng::Component {
 public:
  static constexpr const char* SAD_TRIGGER = "Sad";

  eng::Ref<eng::MeshRenderer> faceMesh;
  eng::Ref<eng::Animator> anim;
  eng::Ref<FaceEyes> eyes;  // eyePosY, the shapes' ids, isEnd and blinkCoolDown live there
  eng::Sprite avatar;       // shown on the reward button
  std::vector<eng::Ref<TreasureItem>> items;

  void SetEyeMovement(const eng::Vec3& point);
  void SadFace();
  void Blink();

  // The shared character controller with "Sad" added: a slump with a sad face, once.
  static std::shared_ptr<const eng::AnimatorController> Controller();
};

}  // namespace mischief::treasurehunt
