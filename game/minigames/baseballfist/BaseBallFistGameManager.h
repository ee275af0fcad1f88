#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseGameManager.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/minigames/baseballfist/BaseBallFistDataSet.h"
#include "game/minigames/baseballfist/BaseBallFistMove.h"
#include "game/minigames/baseballfist/BaseBallFistPlayer.h"

namespace mischief::baseballfist {

// The baseball-fist duel: rock-paper-scissors from the item menu against the rival's script of
// hands (played in order and repeated); the loser of a bout loses a layer of clothing and a
// point. Each duellist has two; when either reaches none the level is won, whoever it was
// (there is no loss).
//
// Prepare (1.3 s) -> Playing (bouts of 3 s: 1 s of hands, 2 s of the outcome) -> Win (confetti
// at once, clear report 1 s later).
class BaseBallFistGameManager final : public BaseGameManager {
 public:
  enum class Result { Draw = 0, Win = 1, Lose = 2 };  // from the player's side

  static constexpr float PREPARE_AT = 1.0f;
  static constexpr float PLAY_AFTER_PREPARE = 0.3f;
  static constexpr float REVEAL_SECONDS = 1.0f;
  static constexpr float OUTCOME_SECONDS = 2.0f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  std::vector<eng::Ref<BaseBallFistMove>> items;  // index = BaseBallFistItemType
  eng::Ref<BaseBallFistPlayer> player;
  std::vector<eng::Ref<BaseBallFistPlayer>> rivals;
  eng::Ref<BaseBallFistPlayer> rival;
  std::vector<BaseBallFistItemType> rivalMoves;  // the template's own script until Init
  int currentMove = 0;
  // What the screen shows of a bout (optional): the outcome's word, each side's hand, and the
  // chosen rival's health.
  eng::Ref<eng::Text> outcomeText;
  eng::Ref<eng::Image> playerHand, rivalHand;  // shown with their parents
  eng::Ref<eng::GameObject> versusText;
  std::vector<eng::Ref<eng::GameObject>> rivalHearts;

  static BaseBallFistGameManager* GetInstance();

  // Shows the chosen rival alone (an index past them plays the first, with a log line) and takes
  // the entry's script when it gives one.
  void Init(const BaseBallFistDataSet& data);
  // A hand chosen from the menu: the rival plays the next of its script and the bout starts.
  void PlayItem(BaseBallFistMove& newItem);
  static Result CheckResult(BaseBallFistItemType playerMove, BaseBallFistItemType rivalMove);
  void PlayerDied(BaseBallFistPlayer* diedPlayer);
  void WinGame(float delay);

  int Bouts() const { return bouts_; }
  // The hand the rival plays next.
  BaseBallFistItemType NextRivalMove() const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine Bout(Result result, BaseBallFistItemType playerMove,
                      BaseBallFistItemType rivalMove);
  void ShowHands(bool shown, BaseBallFistItemType playerMove, BaseBallFistItemType rivalMove);
  BaseBallFistMove* Item(BaseBallFistItemType type) const;

  int bouts_ = 0;
};

}  // namespace mischief::baseballfist
