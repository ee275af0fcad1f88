#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/harassmentrun/HarassmentItem.h"

namespace mischief::harassmentrun {

// The surfer: picks up the items it rides over into a swaying stack under the rider's body.
class HarassmentRunner final : public eng::Component {
 public:
  static constexpr float ITEM_HEIGHT = 0.15f;
  std::vector<eng::Ref<HarassmentItem>> gotItems;
  std::vector<eng::Ref<HarassmentItem>> roadItems;  // still on the road
  eng::Ref<HarassmentItem> playerRoot;
  bool isShowPlayerBody = true;
  bool isRunning = true;
  float jumpCooldownInital = 0.1f;
  float jumpCooldown = 0.1f;
  bool jump = false;  // hopping after a pick-up
  eng::Ref<eng::Animator> anim;

  // The rider model's animator (may be null until a model is chosen).
  void SetAnim(eng::Animator* animator);
  void SetShowPlayer(bool show);
  void PickUp(HarassmentItem& item);
  // The ride's end: the stack slides into the victim at `victimZ` and bursts over `surface`.
  void WinGimmick(float victimZ, eng::Transform* surface);

 protected:
  void FixedUpdate() override;
};

}  // namespace mischief::harassmentrun
