#pragma once
#include <functional>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace mischief {

class CoinAnimator;
class DragHandler;
class FailurePanelManager;
class RankManager;
class StageManager;

// The game scene's flow of levels: starts the level for the stored count of cleared levels,
// takes the mini-game's report of a win or a loss, shows the clear or the failure screen, pays
// the clear reward, counts the level and paces interstitials between levels.
//
// A stage's report reaches the loop at most once: the first of ClearCanvasShow /
// FailerCanvasShow after InitStage is taken, later ones of the same stage are dropped with a
// diagnostic line (a mini-game that reported twice would otherwise be counted and paid twice).
class LoopManager final : public eng::Component {
 public:
  static inline eng::Ref<LoopManager> Singleton;

  eng::Ref<DragHandler> dragHandler;
  eng::Ref<eng::GameObject> staticCanvas;
  eng::Ref<eng::GameObject> inGameCanvas;
  eng::Ref<eng::GameObject> clearCanvas;
  eng::Ref<eng::GameObject> failerCanvas;
  eng::Ref<FailurePanelManager> _failurePanelManager;
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> clearCoinText;
  eng::Ref<eng::Button> _clearCoinBtn;
  std::vector<eng::Ref<eng::GameObject>> _disabledObjectsOnAuto;
  eng::Ref<CoinAnimator> _coinAnimator;
  eng::Ref<eng::GameObject> _goToTownBtn;
  eng::Ref<eng::ParticleSystem> _clearEff;
  eng::Ref<RankManager> _rankManager;
  eng::Ref<eng::GameObject> _SkipBtn;
  int clearCoinAmt = 50;
  eng::Ref<StageManager> stageManager;

  void ClearCanvasShow();
  void FailerCanvasShow();
  void OnClickNextScene();
  void OnClickRetryScene();
  void OnClickRetryWithAdScene();
  void OnClickSkipScene();
  void OnClickNoTnx();
  void Skip();
  // The running stage is won (its clear report follows after the kind's delay): the skip button
  // goes, and a skip asked for from now on is ignored, so a won level is never counted without
  // its coins.
  void StageWon();
  // Opens the town (the go-to-town button).
  void OnClickGoToTown();

  // The level number on screen: the stored cleared count + 1.
  static int LevelNumber();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitStage();
  // Counts the level and pays coins (none for a skip or a run-out failure), in one store write.
  void ClearLevel(int coins = 0);
  void AutoNextScene();
  // After a due review prompt is answered, offers an interstitial when the count has reached
  // InterstitialFirstShow, then runs next.
  void InterstitialGate(std::function<void()> next);
  void OnFailureEnd();
  // True the first time a stage reports; false for a repeated report of the same stage.
  bool TakeReport(const char* what);
  // The clear screen's coins fly to the counter (the balance is paid by the caller).
  void FlyReward();
  // The review prompt of this clear, if one is due: asked now, and `next` (the way on: the next
  // level, an interstitial) waits for the player's answer. Without a prompt due, `next` runs at
  // once.
  void AfterReview(std::function<void()> next);

  uint64_t stageSerial_ = 0;
  uint64_t reportedSerial_ = 0;
  uint64_t wonSerial_ = 0;
  bool collecting_ = false;
  enum class Review { None, Due, Open, Answered };
  Review review_ = Review::None;
  std::function<void()> afterReview_;
};

}  // namespace mischief
