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
// A level to lose that its kind cannot fail is skipped this far in; one that should fail but
// has not after this long is skipped too. A skip that did not come (its ad was not watched to
// the end) is given up after a while and the level played to a win, so no soak stalls on it.
constexpr int64_t SKIP_MID_LEVEL_STEPS = 90;
constexpr int64_t LOSE_PATIENCE_STEPS = 30 * 60;
constexpr int64_t SKIP_GIVE_UP_STEPS = 5 * 60;
constexpr const char* SKIP_BUTTON = "_SkipBtn";
// What a failure screen offers; a losing player takes any of them.
const char* const FAILURE_CHOICES[] = {"OnClickRetryScene", "OnClickRetryWithAdScene",
                                       "OnClickSkipScene", "OnClickNoTnx"};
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
      // A level that ended without a covering screen (a skip) may leave the last one's finger
      // down: the new level starts with it lifted.
      newLevel_ = true;
      losing_ = loseShare_ > 0.0 &&
                std::uniform_real_distribution<double>(0.0, 1.0)(loseRandom_) < loseShare_;
      loseAsked_ = false;
      skipAt_ = -1;
      skipPressedAt_ = -1;
    } else if (ev == "clear_shown" || ev == "fail_shown") {
      levelRunning_ = false;
      failureChoice_.clear();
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

void AutoplayPlayer::SetLosing(double share, uint64_t seed) {
  loseShare_ = share;
  loseRandom_.seed(seed);
}

void AutoplayPlayer::Release() {
  finger_->ReleaseIfDown();
}

std::vector<eng::UiTreeEntry> AutoplayPlayer::Look() {
  std::vector<std::string> names = coveringButtons;
  names.insert(names.end(), std::begin(FAILURE_CHOICES), std::end(FAILURE_CHOICES));
  names.emplace_back(SKIP_BUTTON);
  names.emplace_back(TOWN_BACK_BUTTON);
  return eng::DumpUiEntries(world_, names);
}

bool AutoplayPlayer::Press(const std::vector<eng::UiTreeEntry>& tree, const std::string& name) {
  const eng::UiTreeEntry* e = eng::FindUiEntry(tree, name);
  if (!e || !e->interactable) return false;
  if (steps_ - lastPressStep_ < PRESS_COOLDOWN_STEPS) {
    activity_ = "wait " + name;
    return true;
  }
  Release();
  lastPressStep_ = steps_;
  activity_ = "press " + name;
  finger_->Tap(*PressPoint(tree, name));
  return true;
}

bool AutoplayPlayer::StepLosing(std::vector<eng::UiTreeEntry>& tree, bool inGameScene, bool adUp) {
  if (loseShare_ <= 0.0 || adUp || !inGameScene) return false;
  if (!levelRunning_) {
    // A failure screen: any of its choices, picked once.
    if (tree.empty()) tree = Look();
    if (failureChoice_.empty()) {
      std::vector<std::string> offered;
      for (const char* name : FAILURE_CHOICES)
        if (const eng::UiTreeEntry* e = eng::FindUiEntry(tree, name); e && e->interactable)
          offered.emplace_back(name);
      if (offered.empty()) return false;
      failureChoice_ =
          offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(loseRandom_)];
    }
    return Press(tree, failureChoice_);
  }
  if (!losing_) return false;
  if (skipPressedAt_ >= 0) {
    if (steps_ - skipPressedAt_ < SKIP_GIVE_UP_STEPS) return false;
    // The skip did not come: a fresh strategy plays the level to a win.
    losing_ = false;
    strategy_.reset();
    strategyName_.clear();
    return false;
  }
  if (skipAt_ < 0 && steps_ - levelStartStep_ > LOSE_PATIENCE_STEPS) skipAt_ = steps_;
  if (skipAt_ < 0 || steps_ < skipAt_) return false;
  if (tree.empty()) tree = Look();
  if (!Press(tree, SKIP_BUTTON)) return false;
  if (activity_ == "press " + std::string(SKIP_BUTTON)) {
    skipAt_ = -1;
    skipPressedAt_ = steps_;
  }
  return true;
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
  if (newLevel_) {
    newLevel_ = false;
    Release();
  }

  const AdNetworkStandIn* ads = world_.FindSystem<AdNetworkStandIn>();
  const bool adUp = ads && ads->CardShowing();
  const bool inGameScene = world_.ActiveSceneName() == GAME_SCENE;
  const bool covered = adUp || (!levelRunning_ && inGameScene);

  // Reading the UI is the player's biggest cost: look often while something covers the
  // game, now and then while a level runs (a covering screen then shows up in the log first).
  const bool playing = levelRunning_ && inGameScene && !adUp;
  const int64_t every = playing ? UI_CHECK_PLAYING_STEPS : UI_CHECK_COVERED_STEPS;
  std::vector<eng::UiTreeEntry> tree;
  if (StepLosing(tree, inGameScene, adUp)) return;
  if (steps_ % every == 0 || !inGameScene) {
    tree = Look();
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
  if (losing_ && !loseAsked_ && name != TOWN_SCENE) {
    loseAsked_ = true;
    if (!strategy->PlayToLose()) skipAt_ = steps_ + SKIP_MID_LEVEL_STEPS;
  }
  activity_ = (losing_ ? "lose " : "play ") + name;
  strategy->Step(world_, *finger_);
}

}  // namespace mischief
