#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/RewardButton.h"
#include "game/minigames/smashhead/SmashHeadDataSet.h"
#include "game/minigames/smashhead/SmashHeadVictim.h"
#include "game/toolkit/SimpleCamera.h"

namespace mischief::smashhead {

// The smash-head prank: the victim walks back and forth in front of the prankster, who holds a
// hammer raised. A tap anywhere on the play field swings it; a swing while the victim is within
// reach of the mark (|x of the victim - (x of the prankster - 0.5)| < 0.3) lands on the head and
// wins, one out of reach misses and may be repeated. There is no loss. Before the first swing a
// rewarded button swaps the hammer for a dung pile, which then lands on the head too.
//
// Prepare (1 s) -> Playing (any number of swings) -> Win at the first swing in reach (the
// camera moves 1 s later, confetti, clear report 1 s after that).
class SmashHeadGameManager final : public BaseGameManager {
 public:
  static constexpr float MARK_OFFSET = 0.5f;  // the mark is this far toward -x of the prankster
  static constexpr float REACH = 0.3f;        // a swing hits while the victim is nearer than this
  static constexpr float WIN_DELAY = 1.0f;
  static constexpr float PIECE_DELAY = 0.2f;  // after the blow lands
  static constexpr float PIECE_SECONDS = 0.2f;
  static constexpr float CAMERA_SECONDS = 1.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static inline const eng::Vec3 WIN_CAMERA_POSITION{0.89f, 2.58f, -10.0f};
  static inline const eng::Vec3 WIN_CAMERA_ROTATION{-6.01f, -5.94f, 0.0f};

  eng::Ref<ButtonElement> rewardButton;  // swaps the hammer for the dung pile
  eng::Ref<eng::Animator> playerAnim;    // the prankster
  eng::Ref<eng::GameObject> hammer;
  eng::Ref<eng::GameObject> shit;       // the rewarded prop
  eng::Ref<eng::GameObject> shitPiece;  // sticks to the head after a rewarded hit
  bool isUsingShit = false;
  eng::Ref<SimpleCamera> cam;
  std::vector<eng::Ref<SmashHeadVictim>> victims;
  eng::Ref<SmashHeadVictim> victim;
  eng::Ref<eng::Transform> victimHead;
  eng::Ref<eng::GameObject> hint;  // the line telling when to tap (optional), gone at the win

  // The running manager as this kind, or null.
  static SmashHeadGameManager* GetInstance();

  // Shows the chosen victim alone (an index past the victims plays the first, with a log line),
  // starts the base opening and sets up the reward button.
  void Init(const SmashHeadDataSet& data);
  // The reward button: shown over the hammer, one rewarded request per tap on its release; the
  // reward swaps in the dung pile and takes the button away.
  void SetUpRewardButton();
  // Win at once, the hit guide hidden; after `delay` the camera moves to the win view, the
  // prankster cheers and the confetti plays; the clear report 1 s later.
  void WinGame(float delay);

  // How far the victim is from the mark now (in x); a large value without a victim.
  float DistanceToMark() const;
  // Swings so far (hits and misses).
  int Swings() const { return swings_; }
  const RewardButton* Reward() const { return reward_.Get(); }

 protected:
  void Update() override;

 private:
  void Swing();
  void GrantShit();
  eng::Coroutine DropPiece();
  eng::Coroutine WinSequence(float delay);

  eng::Ref<RewardButton> reward_;
  int swings_ = 0;
  bool inReach_ = false;  // the victim within the hammer's reach, as last shown
};

}  // namespace mischief::smashhead
