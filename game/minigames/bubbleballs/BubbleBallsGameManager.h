#pragma once
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/RewardButton.h"
#include "game/minigames/bubbleballs/BubbleBallsDataSet.h"
#include "game/minigames/bubbleballs/BubbleBallsLayout.h"
#include "game/minigames/bubbleballs/BubbleRemover.h"
#include "game/minigames/bubbleballs/ClearJudger.h"
#include "game/minigames/bubbleballs/FollowingCamera.h"
#include "game/minigames/bubbleballs/GoalArea.h"
#include "game/minigames/bubbleballs/MainBallObserver.h"

namespace mischief::bubbleballs {

// The bubble-balls prank: a tall board of balls held by bubbles above a tub with someone in it.
// The player rubs the bubbles away; freed balls fall, wake the grey ones they touch, and every
// ball landing in the tub counts down the counter. When enough have arrived the stage is won a
// second later. A board where too few balls can still reach the tub is lost, so the failure
// panel offers the retry. A rewarded video, before the first pop, swaps in the reward ball set.
//
// Prepare (OPENING_SECONDS) -> Playing ("Pop") -> Win (the counter done, 1 s) or GameOver.
class BubbleBallsGameManager final : public BaseGameManager {
 public:
  static constexpr float OPENING_SECONDS = 0.5f;
  static constexpr float LOSE_DELAY = 1.0f;

  eng::Ref<GoalArea> _goalArea;
  eng::Ref<eng::Transform> _spawnerTf;
  eng::Ref<MainBallObserver> _mainBallObserver;
  eng::Ref<FollowingCamera> _followingCamera;
  eng::Ref<BubbleRemover> _remover;
  eng::Ref<ClearJudger> _clearJudger;
  std::vector<eng::Ref<eng::GameObject>> _ballSets;  // [0] normal, [1] reward
  std::vector<eng::Ref<eng::GameObject>> _targets;
  eng::Ref<ButtonElement> rewardButton;
  eng::Ref<RewardButton> reward;
  const BubbleBallsLayout* level = nullptr;

  static BubbleBallsGameManager* GetInstance();
  const eng::Transform* SpawnerTf() const { return _spawnerTf.Get(); }

  void Init(const BubbleBallsDataSet& data);
  void SetUpRewardButton();
  void WinGame(float delay);
  void LoseGame(float delay);
  // The balls of the set in play.
  std::vector<MainBall*> Balls() const;
  // Whether the board can no longer be won: too few balls left that could reach the tub, or no
  // bubble left to pop in reach (the camera never goes back up) and every freed ball at rest.
  bool CannotWin() const;

 protected:
  void Start() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void RewardGranted();
  void UseBallSet(size_t index);
  bool popped_ = false;
};

}  // namespace mischief::bubbleballs
