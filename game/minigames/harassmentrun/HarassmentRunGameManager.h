#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/harassmentrun/HarassmentPrankDataSet.h"
#include "game/minigames/harassmentrun/HarassmentRunner.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::harassmentrun {

// The road: its goal at the end; its length is the goal's z less the road's own z.
struct HarassmentRoad {
  eng::Ref<eng::Transform> road, goal;
  float width = 2.0f;
  float Length() const { return road && goal ? goal->position().z - road->position().z : 0.0f; }
};

struct HarassmentVictim {
  eng::Ref<eng::GameObject> root;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Transform> surface;  // where the stains stick
};

// The harassment run: the first touch starts the ride, sideways drags steer through the items,
// and at the road's end the stack slides into the victim. There is no losing.
class HarassmentRunGameManager final : public BaseGameManager {
 public:
  static constexpr float RIDE_SPEED = 5.0f;
  static constexpr float STEER_SCREENS = 0.5f;  // a unit sideways per half the width dragged
  static constexpr float ITEM_CHANCE = 0.7f;
  static constexpr float ANGRY_AFTER = 0.6f;

  eng::Ref<eng::GameObject> tutorial;
  eng::Ref<DragHandler> dragHandler;
  HarassmentRoad road;
  eng::Ref<HarassmentRunner> runner;
  std::vector<HarassmentVictim> victimList;
  HarassmentVictim victim;
  std::vector<eng::Ref<eng::GameObject>> playerModels;
  std::vector<eng::Ref<eng::Animator>> playerAnimList;
  eng::Ref<eng::Animator> playerAnim;
  eng::Ref<eng::Transform> itemRoot;
  float progress = 0.0f;
  float widthRange = 1.0f;
  eng::Vec2 beforePos{0.0f};
  bool isTouch = false;

  static HarassmentRunGameManager* GetInstance();
  bool Listening() const { return listening_; }
  void Init(const HarassmentPrankDataSet& data);
  void WinGame(float delay);
  void GenerateItems();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  eng::Coroutine DelayStartGame() override;

 private:
  bool listening_ = false;
};

}  // namespace mischief::harassmentrun
