/*
 * Runs the level loop: InitStage creates the stage for the cleared count, a win or failure report
 * shows its screen, and buttons, timers or ad callbacks lead back to InitStage. ClearLevel pays
 * the coins and raises the count, so it has to run before InitStage for the next level to come up;
 * a retry leaves it out. stageSerial_ rises with each InitStage, and the clear screen's timers
 * compare it with the value they captured, so that they do nothing to a later stage. The review
 * prompt and the interstitial wait between ClearLevel and InitStage.
 */
#include "game/core/LoopManager.h"

#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Log.h"
#include "engine/scene/SaturatingInt.h"
#include "engine/scene/World.h"
#include "game/automation/EventLog.h"
#include "game/core/BaseGameManager.h"
#include "game/core/CoinAnimator.h"
#include "game/core/FailurePanelManager.h"
#include "game/core/GameHint.h"
#include "game/core/ProgressValues.h"
#include "game/core/RankManager.h"
#include "game/core/StageManager.h"
#include "game/core/StageSelection.h"
#include "game/core/Stores.h"
#include "game/core/TotalCoinObserver.h"
#include "game/services/EventSender.h"
#include "game/services/IAdManager.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"
#include "game/services/StoreReviewManager.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "game/toolkit/DragHandler.h"
#include "game/toolkit/RunningGame.h"

namespace mischief {
namespace {

// The loop reads the configuration at every decision; without a store it plays with the
// built-in defaults.
const RemoteConfigDataStore& Config() {
  // The store is looked up at each call, so one that appears later is picked up. The fallback is
  // static because callers keep a reference to it.
  if (RemoteConfigDataStore* store = RemoteConfigDataStore::Instance()) return *store;
  static const RemoteConfigDataStore defaults;
  return defaults;
}

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// Without an ad service `then` runs before this returns, so callers must have their state ready
// before they call.
void ShowInterstitial(std::function<void()> then, const eng::Object& requester) {
  if (RewardIntegrator* ads = RewardIntegrator::Instance())
    ads->ShowInterstitial(std::move(then), requester);
  else
    then();  // no ad service in this scene: nothing to show
}

void ShowReward(std::function<void()> then, const eng::Object& requester) {
  if (RewardIntegrator* ads = RewardIntegrator::Instance())
    ads->ShowReward(std::move(then), requester);
  else
    then();  // no video ready counts as granted
}

void LogStageStart(const StageManager& stages, int cleared, int levelNumber) {
  if (!EventLog::Get().Active()) return;
  const StageData* data = nullptr;
  if (stages.isDebug) {
    data = &stages.debugStage;
  } else if (int index = CatalogueIndex(stages.GetStageId(cleared), stages.stageCount);
             index >= 0) {
    data = &stages._stages[static_cast<size_t>(index)];
  }
  // When no catalogue index fits, data is still null and the kind is logged as empty text.
  LogEvent("level_start", {{"level", levelNumber},
                           {"entry", stages.CatalogueEntry(cleared)},
                           {"kind", data ? std::string(StageTypeName(data->_type)) : ""}});
}

}  // namespace

// Saturating: a count at the top of the range still shows a positive level.
int LoopManager::LevelNumber() {
  return eng::SaturatingAdd(ClearedLevel::Value, 1);
}

void LoopManager::Awake() {
  if (Singleton && Singleton.Get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  Singleton = this;
  // The toolkit's behaviours (camera followers and the like) read the running mini-game's state
  // through this source.
  RunningGame::SetSource([]() -> std::optional<int> {
    const BaseGameManager* game = BaseGameManager::Instance();
    if (!game) return std::nullopt;
    return static_cast<int>(game->gameState());
  });
}

void LoopManager::OnDestroy() {
  // A duplicate destroyed in Awake also comes through here, and it must not clear the registered
  // instance.
  if (Singleton.Get() == this) Singleton.Reset();
}

void LoopManager::Start() {
  if (clearCoinText) clearCoinText->text = "+" + std::to_string(clearCoinAmt);
  eng::Audio::Shared().PlayMusic("music");
  if (IAdManager* ads = InterfaceAdapter::Current()) {
    ads->ShowBanner();
    ads->AddOnInterstitialDismissedEventListener(
        [](const auto&, const auto&) {
          if (InterstitialTimer* timer = InterstitialTimer::Singleton.Get()) timer->StartTimer();
          EventSender::PostInterstitialAdShown();
        },
        ListenerOwner(*this));
  }
  if (InterstitialTimer* timer = InterstitialTimer::Singleton.Get()) timer->StartTimer();
  if (_failurePanelManager) {
    eng::Ref<LoopManager> self(this);
    // The panel keeps this callback, so it holds a Ref that reads as empty once this object is
    // gone, not a bare `this`.
    _failurePanelManager->OnEnd.push_back([self] {
      if (self) self->OnFailureEnd();
    });
  }
  InitStage();
}

void LoopManager::InitStage() {
  // Raising the serial retires the previous stage's timers and lets TakeReport accept one report
  // again.
  ++stageSerial_;
  review_ = Review::None;
  // Drops a continuation still waiting for a review answer, which would otherwise start another
  // stage on top of this one.
  afterReview_ = nullptr;
  GameHint::Hide();
  const int cleared = ClearedLevel::Value;
  // The count is zero-based and the shown level one-based: with 4 levels cleared the text is
  // "Level 5", while CreateStage gets 4.
  const int levelNumber = eng::SaturatingAdd(cleared, 1);
  if (levelText) levelText->text = "Level " + std::to_string(levelNumber);
  SetShown(_SkipBtn, true);
  if (stageManager) {
    stageManager->CreateStage(cleared);
    LogStageStart(*stageManager, cleared, levelNumber);
  }
  SetShown(inGameCanvas, true);
  SetShown(_goToTownBtn, levelNumber >= Config().RoomBtnFirstShow.Value);
}

void LoopManager::Update() {
  // The first touch on the play field hides the town button for the rest of the level.
  if (!_goToTownBtn || !_goToTownBtn->activeSelf()) return;
  const eng::Input& input = eng::Input::Get();
  for (const eng::Touch& touch : input.touches()) {
    if (touch.phase != eng::TouchPhase::Began) continue;
    // A touch on the interface does not count; otherwise pressing the town button would hide it
    // before its click arrived.
    if (!eng::EventSystem::Get().IsPointerOverGameObject(touch.fingerId)) {
      _goToTownBtn->SetActive(false);
      return;
    }
  }
}

bool LoopManager::TakeReport(const char* what) {
  // Clear and failure share this one mark, so whichever is reported first also shuts out the other
  // for the same stage.
  if (reportedSerial_ == stageSerial_) {
    eng::LogLine(std::string("LoopManager: dropped a repeated ") + what + " of level " +
                 std::to_string(LevelNumber()));
    return false;
  }
  reportedSerial_ = stageSerial_;
  return true;
}

void LoopManager::ClearCanvasShow() {
  if (!TakeReport("clear")) return;
  const RemoteConfigDataStore& config = Config();
  const bool autoNext = config.AutoNextStage.Value;
  // These objects are shown when the player has to press on and hidden when the next level comes
  // by itself.
  for (auto& go : _disabledObjectsOnAuto) SetShown(go, !autoNext);
  SetShown(clearCanvas, true);
  SetShown(inGameCanvas, false);
  LogEvent("clear_shown", {{"level", LevelNumber()}});
  eng::Audio::Shared().Play("win");
  const bool effect = config.ActiveClearEffect.Value;
  const float effDelay = config.ClearEffDelay.Value;
  const float afterEff = config.ClearDelayAfterEff.Value;
  if (effect && _clearEff) {
    _clearEff->startDelay = effDelay;
    _clearEff->Play();
  }
  // Captured by the timers below, since the player can move on to another stage before they fire.
  const uint64_t serial = stageSerial_;
  eng::Ref<LoopManager> self(this);
  // The review prompt (asked once ever, from the third level on) comes when the clear screen is
  // over, before the next level and any interstitial, which wait for the player's answer.
  if (ClearedLevel::Value > 1) review_ = Review::Due;
  if (autoNext) {
    // No button to press: the reward flies to the counter by itself, once the effect is on.
    Invoke((effect ? effDelay : 0.0f) + 0.3f, [self, serial] {
      if (self && self->stageSerial_ == serial) self->FlyReward();
    });
    if (config.RankViewON.Value) {
      // With the effect on, an effect delay of 0.5 s and an after-effect delay of 2 s, the rank
      // view shows at 1.5 s and AutoNextScene runs 3 s later, at 4.5 s.
      const float a = effect ? effDelay + 1.0f : 1.0f;
      const float b = afterEff + 1.0f;
      Invoke(a, [self, serial, b] {
        if (!self || self->stageSerial_ != serial) return;
        if (self->_rankManager) self->_rankManager->ShowRankView(LevelNumber());
        self->Invoke(b, [self, serial] {
          if (self && self->stageSerial_ == serial) self->AutoNextScene();
        });
      });
    } else {
      // With the same delays and no rank view, AutoNextScene runs at 0.5 + 2 = 2.5 s. With the
      // effect off only its start delay drops out, which leaves 2 s.
      const float b = (effect ? effDelay : 0.0f) + afterEff;
      Invoke(b, [self, serial] {
        if (self && self->stageSerial_ == serial) self->AutoNextScene();
      });
    }
  }
}

// Only starts the animation from the current total; the coins are added to the counter in
// ClearLevel.
void LoopManager::FlyReward() {
  TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get();
  if (!_coinAnimator || !coins) return;
  const int prev = coins->Coin.Value();
  _coinAnimator->PlayAnimation(prev, prev + clearCoinAmt);
}

// Runs `next` at once when no review is due or it has been answered, and otherwise keeps it until
// the answer. The first call in the Due state opens the prompt.
void LoopManager::AfterReview(std::function<void()> next) {
  if (review_ == Review::None || review_ == Review::Answered) {
    next();
    return;
  }
  afterReview_ = std::move(next);
  // The prompt is already up: the newer continuation has replaced the waiting one, and a second
  // prompt is not opened.
  if (review_ == Review::Open) return;
  StoreReviewManager* manager = StoreReviewManager::_Singleton();
  if (!manager) {
    review_ = Review::Answered;
    // Moved out before the call, because the continuation can reach InitStage, which resets
    // afterReview_ while it would still be running.
    if (auto then = std::move(afterReview_)) then();
    return;
  }
  review_ = Review::Open;
  const uint64_t serial = stageSerial_;
  eng::Ref<LoopManager> self(this);
  manager->Show([self, serial] {
    // An answer that belongs to an earlier stage, or a second one for the same prompt, is dropped
    // here.
    if (!self || self->stageSerial_ != serial || self->review_ != Review::Open) return;
    self->review_ = Review::Answered;
    if (auto then = std::move(self->afterReview_)) then();
  });
}

void LoopManager::AutoNextScene() {
  // Comes before the gate, which compares the count with this level already included.
  ClearLevel(clearCoinAmt);
  InterstitialGate([this] { InitStage(); });
}

void LoopManager::InterstitialGate(std::function<void()> next) {
  AfterReview([this, next = std::move(next)]() mutable {
    // With InterstitialFirstShow at 3, counts 1 and 2 go straight on, and finishing level 3 brings
    // the first interstitial. The test sits inside the review continuation, so the setting is read
    // after the player has answered.
    if (ClearedLevel::Value < Config().InterstitialFirstShow.Value) {
      next();
      return;
    }
    ShowInterstitial(std::move(next), *this);
  });
}

void LoopManager::OnClickNextScene() {
  // The first flag stops a second press from paying the level twice while the coins fly; the
  // second stops a press while the review prompt is open.
  if (collecting_ || review_ == Review::Open) return;
  collecting_ = true;
  if (_clearCoinBtn) _clearCoinBtn->interactable = false;
  TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get();
  const int prev = coins ? coins->Coin.Value() : 0;
  const int add = clearCoinAmt;
  // Both paths below end here. The amount is captured at the press, so a later change of
  // clearCoinAmt does not alter this pay.
  auto finish = [this, add] {
    collecting_ = false;
    ClearLevel(add);
    if (_clearCoinBtn) _clearCoinBtn->interactable = true;
    InterstitialGate([this] { InitStage(); });
  };
  if (!_coinAnimator) {
    Invoke(0.1f, finish);
    return;
  }
  // Subscribed before the animation starts, so that its end cannot be missed. First() limits this
  // to one end signal, so a later animation does not pay again.
  _coinAnimator->OnAnimEnd()
      .First()
      .Delay(0.1f)
      .Subscribe([finish](eng::Unit) { finish(); })
      .AddTo(*this);
  // The end value saturates like the pay in ClearLevel, so the animation and the stored total
  // agree at the top of the range.
  _coinAnimator->PlayAnimation(prev, eng::SaturatingAdd(prev, clearCoinAmt));
}

void LoopManager::ClearLevel(int coins) {
  SetShown(clearCanvas, false);
  SetShown(failerCanvas, false);
  if (_rankManager) _rankManager->HideRankView();
  if (_failurePanelManager) _failurePanelManager->Hide();
  int count = 0;
  {
    // The pay and the count land in one write: a crash between the two would pay a level twice
    // or count it unpaid.
    Stores::WriteGroup together;
    // With no coins to pay, or no counter in the scene, the level still counts as cleared.
    if (TotalCoinObserver* c = TotalCoinObserver::Singleton.Get(); c && coins != 0)
      c->Coin.SetValue(eng::SaturatingAdd(c->Coin.Value(), coins));
    ClearedLevel::Value = eng::SaturatingAdd(ClearedLevel::Value, 1);
    // Copied for the callback, which may run after the stored value has moved on.
    count = ClearedLevel::Value;
    Stores::AfterWrite([count](bool stored) {
      LogEvent("cleared", {{"count", count}, {"stored", stored}});
    });
  }
  // Sent once the group's scope has closed, so the event is not posted in the middle of the joint
  // write.
  EventSender::PostLevelUp(count);
}

void LoopManager::FailerCanvasShow() {
  if (!TakeReport("failure")) return;
  eng::Audio::Shared().Play("fail");
  SetShown(failerCanvas, true);
  if (_failurePanelManager) _failurePanelManager->Show();
  SetShown(inGameCanvas, false);
  LogEvent("fail_shown", {{"level", LevelNumber()}});
}

// The count is left alone, so InitStage creates the same level again under a new serial.
void LoopManager::OnClickRetryScene() {
  SetShown(clearCanvas, false);
  SetShown(failerCanvas, false);
  if (_failurePanelManager) _failurePanelManager->Hide();
  InitStage();
}

void LoopManager::OnClickRetryWithAdScene() {
  eng::Ref<LoopManager> self(this);
  ShowReward(
      [self] {
        if (self) self->OnClickRetryScene();
      },
      *this);
}

void LoopManager::StageWon() {
  // The mark is tied to the serial, so it lapses by itself when the next stage begins.
  wonSerial_ = stageSerial_;
  SetShown(_SkipBtn, false);
}

void LoopManager::OnClickSkipScene() {
  if (wonSerial_ == stageSerial_) return;  // the button is gone; a press already under way
  eng::Ref<LoopManager> self(this);
  ShowReward(
      [self] {
        if (self) self->Skip();
      },
      *this);
}

void LoopManager::OnClickNoTnx() {
  if (_failurePanelManager) _failurePanelManager->End();
}

void LoopManager::Skip() {
  // Tested again although the button handler did so: the stage can be won between the press and
  // the reward callback, and skipping then would count the level twice.
  if (wonSerial_ == stageSerial_) {
    eng::LogLine("LoopManager: ignored a skip of the won level " + std::to_string(LevelNumber()));
    return;
  }
  LogEvent("skipped", {{"level", LevelNumber()}});
  ClearLevel();
  SetShown(failerCanvas, false);
  if (_failurePanelManager) _failurePanelManager->Hide();
  InitStage();
}

void LoopManager::OnFailureEnd() {
  // Ending the failure screen also raises the count, with no coin amount passed, so the player
  // goes on to the next level instead of repeating this one.
  ClearLevel();
  auto next = [this] {
    SetShown(failerCanvas, false);
    if (_failurePanelManager) _failurePanelManager->Hide();
    InitStage();
  };
  InterstitialGate(next);
}

void LoopManager::OnClickGoToTown() {
  world().LoadScene("TownScene");
}

}  // namespace mischief
