#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"
#include "game/minigames/destroypaidbills/Cutter.h"
#include "game/minigames/destroypaidbills/OnePapersContainer.h"
#include "game/toolkit/CameraFollow.h"

namespace mischief::destroypaidbills {

// The shredder prank: the blade sinks through each stack of bills in turn while the finger is
// held; the last stack shredded wins. There is no way to lose.
class DestroyPaidBillsGameManger final : public BaseGameManager {
 public:
  static constexpr float NEXT_STACK_PAUSE = 0.2f;
  static constexpr float NEXT_STACK_SECONDS = 0.6f;
  static constexpr float CLEAR_DELAY = 1.0f;

  std::vector<eng::Ref<OnePapersContainer>> paperContainers;
  int currentContainer = 0;
  std::vector<eng::Vec3> posOfCutter;
  eng::Ref<Cutter> cutter;
  eng::Ref<CameraFollow> mainCamera;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<eng::Transform> stacksRoot;  // where the layout's stacks are built

  static DestroyPaidBillsGameManger* GetInstance();
  // Builds the layout's stacks along x (before the manager starts).
  void Init(const BillsLayout& layout);
  void InitPaper(const std::function<void()>& callback);
  void InitCutter(int index, float timeTransition);
  void OnFinishOneContainer();
  void ClearAllPieceOfPaper() {}

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Coroutine FinishOneContainer();
  bool built_ = false;
};

}  // namespace mischief::destroypaidbills
