#include "game/automation/AutoplayPlayer.h"

#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/UiTree.h"
#include "game/automation/EventLog.h"
#include "game/automation/UiDump.h"
#include "game/core/BaseGameManager.h"
#include "game/core/KindRegistry.h"
#include "game/core/Scenes.h"
#include "game/services/AdNetworkStandIn.h"

namespace mischief {
namespace {
// Covering screens fade in and out: after a press, give the screen this many frames to react
// before pressing again.
constexpr int64_t PRESS_COOLDOWN_STEPS = 30;
constexpr const char* TOWN_BACK_BUTTON = "CloseButton";
constexpr int64_t UI_CHECK_COVERED_STEPS = 3;
constexpr int64_t UI_CHECK_PLAYING_STEPS = 15;
// A player looks at a new level for a moment before touching it (and may reach for the town
// button meanwhile: the first touch on the play field hides it).
constexpr int64_t LOOK_STEPS = 30;
// Game seconds a level of a kind that is not registered may run before it counts as stuck.
constexpr double DEFAULT_LEVEL_BUDGET = 90.0;
}  // namespace

class AutoplayPlayer::Finger final : public AutoplayFinger {
 public:
  explicit Finger(Sink sink) : sink_(std::move(sink)) {}
  void Down(eng::Vec2 screen) override {
    if (down_) Send(eng::PointerAction::Up, last_);
    Send(eng::PointerAction::Down, screen);
    down_ = true;
  }
  void Move(eng::Vec2 screen) override {
    if (down_) Send(eng::PointerAction::Move, screen);
  }
  void Up(eng::Vec2 screen) override {
    if (!down_) return;
    Send(eng::PointerAction::Up, screen);
    down_ = false;
    tapPending_ = false;
  }
  void Tap(eng::Vec2 screen) override {
    Down(screen);
    tapPending_ = true;
  }
  bool IsDown() const override { return down_; }

  // The second half of a tap; true when it was due (the frame is then spent).
  bool FinishTap() {
    if (!tapPending_) return false;
    Up(last_);
    return true;
  }
  void ReleaseIfDown() { Up(last_); }

 private:
  void Send(eng::PointerAction action, eng::Vec2 p) {
    last_ = p;
    sink_(eng::PointerEvent{POINTER_ID, action, p});
  }
  Sink sink_;
  bool down_ = false;
  bool tapPending_ = false;
  eng::Vec2 last_{0.0f};
};

AutoplayPlayer::AutoplayPlayer(eng::World& world, Sink sink)
    : world_(world), finger_(std::make_unique<Finger>(std::move(sink))) {
  listenerId_ = EventLog::Get().AddListener([this](const nlohmann::json& e) {
    const std::string ev = e.value("ev", "");
    if (ev == "level_start") {
      levelRunning_ = true;
      levelStartStep_ = steps_;
      levelKind_ = e.value("kind", "");
      levelNumber_ = e.value("level", 0);
      levelEntry_ = e.value("entry", -1);
      levelStartTime_ = world_.clock.Time();
      stuckReported_ = false;
      // A fresh strategy each level: no state carries over from the last stage.
      strategy_.reset();
      strategyName_.clear();
    } else if (ev == "clear_shown" || ev == "fail_shown") {
      levelRunning_ = false;
    } else if (ev == "ad" && e.value("format", "") == "rewarded") {
      const std::string what = e.value("what", "");
      if (what == "shown") rewardPending_ = true;
      if (what == "reward" || what == "closed") rewardPending_ = false;
    }
  });
}

AutoplayPlayer::~AutoplayPlayer() {
  EventLog::Get().RemoveListener(listenerId_);
}

void AutoplayPlayer::SetOn(bool on) {
  if (on_ && !on) Release();
  on_ = on;
}

void AutoplayPlayer::Release() {
  finger_->ReleaseIfDown();
}

AutoplayStrategy* AutoplayPlayer::StrategyFor(const std::string& name) {
  if (name != strategyName_) {
    strategyName_ = name;
    strategy_ = AutoplayRegistry::Create(name);
  }
  return strategy_.get();
}

// A level with no result after its kind's time budget of game time (ads stop the clock, so
// they do not count) is stuck: logged once, so a soak fails naming the level.
void AutoplayPlayer::WatchLevel() {
  if (!levelRunning_ || stuckReported_) return;
  const std::optional<StageType> type = ParseStageType(levelKind_);
  const KindModule* kind = type ? KindRegistry::Find(*type) : nullptr;
  const double budget = kind ? kind->timeBudget : DEFAULT_LEVEL_BUDGET;
  if (world_.clock.Time() - levelStartTime_ <= budget) return;
  stuckReported_ = true;
  LogEvent("stuck", {{"level", levelNumber_}, {"kind", levelKind_}, {"entry", levelEntry_}});
}

void AutoplayPlayer::Step() {
  if (!on_) return;
  ++steps_;
  WatchLevel();
  if (finger_->FinishTap()) return;

  const AdNetworkStandIn* ads = world_.FindSystem<AdNetworkStandIn>();
  const bool adUp = ads && ads->CardShowing();
  const bool inGameScene = world_.ActiveSceneName() == GAME_SCENE;
  const bool covered = adUp || (!levelRunning_ && inGameScene);

  // Reading the UI tree is the player's biggest cost: look often while something covers the
  // game, now and then while a level runs (a covering screen then shows up in the log first).
  const bool playing = levelRunning_ && inGameScene && !adUp;
  const int64_t every = playing ? UI_CHECK_PLAYING_STEPS : UI_CHECK_COVERED_STEPS;
  std::vector<eng::UiTreeEntry> tree;
  if (steps_ % every == 0 || !inGameScene) {
    tree = eng::DumpUiTree(world_);
    for (const std::string& name : coveringButtons) {
      const eng::UiTreeEntry* e = eng::FindUiEntry(tree, name);
      if (!e || !e->interactable) continue;
      // Closing a rewarded ad early forfeits what it was watched for.
      if (name == "AdCloseButton" && rewardPending_) {
        activity_ = "watch rewarded ad";
        return;
      }
      if (steps_ - lastPressStep_ < PRESS_COOLDOWN_STEPS) {
        activity_ = "wait " + name;
        return;
      }
      Release();
      lastPressStep_ = steps_;
      activity_ = "press " + name;
      finger_->Tap(*PressPoint(tree, name));
      return;
    }
  }

  // A covering screen with nothing to press yet: wait for it, and let go of the game.
  if (covered) {
    Release();
    activity_ = adUp ? "wait ad" : "wait screen";
    return;
  }

  if (inGameScene && steps_ - levelStartStep_ < LOOK_STEPS) {
    activity_ = "look";
    return;
  }

  std::string name;
  if (world_.ActiveSceneName() == TOWN_SCENE) {
    name = TOWN_SCENE;
  } else if (!levelKind_.empty()) {
    name = levelKind_;  // the running level's kind, as the loop announced it
  } else if (BaseGameManager* game = BaseGameManager::Instance()) {
    name = game->KindName();
  }
  AutoplayStrategy* strategy = name.empty() ? nullptr : StrategyFor(name);
  if (!strategy && name == TOWN_SCENE) {
    // Without a town strategy, at least find the way back to the levels.
    if (std::optional<eng::Vec2> back = PressPoint(tree, TOWN_BACK_BUTTON)) {
      if (steps_ - lastPressStep_ >= PRESS_COOLDOWN_STEPS) {
        Release();
        lastPressStep_ = steps_;
        activity_ = "press " + std::string(TOWN_BACK_BUTTON);
        finger_->Tap(*back);
      }
      return;
    }
  }
  if (!strategy) {
    Release();
    activity_ = name.empty() ? "idle" : "no strategy for " + name;
    return;
  }
  activity_ = "play " + name;
  strategy->Step(world_, *finger_);
}

}  // namespace mischief
