#pragma once
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/RewardButton.h"
#include "game/minigames/exitfromroom/Goal.h"
#include "game/minigames/exitfromroom/Hunter.h"
#include "game/minigames/exitfromroom/PlayerController.h"

namespace mischief::exitfromroom {

// The escape room's judge. The stage is won when an animal of the line enters the exit and
// lost as soon as the line loses an animal (caught by a hunter or killed by the current) or
// has none left. Exactly one result is reported, 0.5 s after it is decided; after that
// nothing else counts. Steering is live from the first frame (the game state is left alone).
//
// The reward button offers, for a rewarded advertisement, to drop a cage on every hunter: one
// request per tap (on release), none while one is pending, and only once per stage
// (RewardButton).
class ExitFromRoomGameManager final : public BaseGameManager {
 public:
  static constexpr float RESULT_DELAY = 0.5f;
  // How far from its hunter a caught animal is shown, so the hunter's body does not cover it.
  static constexpr float CAUGHT_CLEARANCE = 0.55f;

  eng::Ref<ButtonElement> rewardButton;
  eng::Ref<PlayerController> _player;
  std::vector<eng::Ref<Hunter>> _hunters;
  eng::Ref<Goal> _goal;
  eng::Subject<void> OnGoal;
  eng::Subject<void> OnFailure;
  eng::Ref<eng::GameObject> _tutorialCanvas;
  std::string roomName;  // for the log

  static ExitFromRoomGameManager* GetInstance();

  bool Finished() const { return finished_; }
  bool Cleared() const { return cleared_; }
  bool RewardPending() const { return reward_ && reward_->Pending(); }
  bool Rewarded() const { return rewarded_; }
  int RewardRequests() const { return reward_ ? reward_->Requests() : 0; }

  // The reward help itself (what a granted reward runs).
  void CageAllHunters();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetUpRewardButton();
  void Catch(Hunter& h, Animal& a);
  void GoalReached(eng::Collider* c);
  void Failure();
  void LoseAnimal();
  bool finished_ = false;
  bool cleared_ = false;
  bool rewarded_ = false;
  eng::Ref<RewardButton> reward_;
};

}  // namespace mischief::exitfromroom
