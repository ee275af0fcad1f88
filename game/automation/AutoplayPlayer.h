#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/ui/UiTree.h"
#include "game/automation/AutoplayStrategy.h"

namespace eng {
class World;
}

namespace mischief {

// Plays the game as a person would, through pointer input only: it presses whichever covering
// button is up (an ad card's close button once it may close, the consent panel's accept, the
// clear screen's collect, the failure panel's retry), watches a rewarded ad to its reward before
// closing it, waits while a covering screen has nothing
// to press (the clear screen's automatic move-on, an ad still counting down), and otherwise hands
// the finger to the strategy registered for the running kind (or "TownScene" in the town; with
// none registered there it goes back to the levels).
//
// Strategies must read the game and touch it, nothing else: in particular they draw from their
// own random source, never the game's, so a recorded autoplay session replays exactly.
class AutoplayPlayer {
 public:
  using Sink = std::function<void(const eng::PointerEvent&)>;
  static constexpr int POINTER_ID = 0;

  AutoplayPlayer(eng::World& world, Sink sink);
  ~AutoplayPlayer();
  AutoplayPlayer(const AutoplayPlayer&) = delete;
  AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;

  void SetOn(bool on);
  // Lets go of the screen (a scripted press takes the finger: one finger cannot do both).
  void LiftFinger() { Release(); }
  bool On() const { return on_; }
  // The share of levels (0..1) it plays to a loss, or skips mid-level where the kind's strategy
  // cannot lose, so the failure, retry and skip paths are played too; on a failure screen it then
  // picks any of the offered choices. Drawn from its own source, seeded here.
  void SetLosing(double share, uint64_t seed);
  // Once before every frame.
  void Step();

  // Covering buttons, pressed when shown and interactable, first match wins.
  // The failure panel's counting variant has no free retry: it retries through the ad.
  std::vector<std::string> coveringButtons = {"AdCloseButton",     "ConsentOK",
                                              "ReviewLater",       "_clearCoinBtn",
                                              "OnClickRetryScene", "OnClickRetryWithAdScene"};
  // The last thing it decided, for tests and the window's demo caption.
  const std::string& Activity() const { return activity_; }

 private:
  class Finger;
  void Release();
  AutoplayStrategy* StrategyFor(const std::string& name);
  void WatchLevel();
  // The elements it may press, as the UI shows them now (the whole dump costs far more).
  std::vector<eng::UiTreeEntry> Look();
  // Presses a visible, interactable element (after the cooldown); false when there is none.
  bool Press(const std::vector<eng::UiTreeEntry>& tree, const std::string& name);
  // The losing share's part of a frame; true when it spent the frame.
  bool StepLosing(std::vector<eng::UiTreeEntry>& tree, bool inGameScene, bool adUp);

  eng::World& world_;
  std::unique_ptr<Finger> finger_;
  bool on_ = false;
  int listenerId_ = 0;
  bool levelRunning_ = false;  // between level_start and clear_shown / fail_shown
  int64_t levelStartStep_ = 0;
  bool rewardPending_ = false;  // a rewarded card is up and has not paid yet
  std::string levelKind_;
  int levelNumber_ = 0;
  int levelEntry_ = -1;
  double levelStartTime_ = 0.0;
  bool stuckReported_ = false;
  std::string strategyName_;
  std::unique_ptr<AutoplayStrategy> strategy_;
  int64_t steps_ = 0;
  int64_t lastPressStep_ = -1000;
  std::string activity_;
  double loseShare_ = 0.0;
  std::mt19937_64 loseRandom_;
  bool newLevel_ = false;       // a level started since the last step
  bool losing_ = false;         // this level is to be lost
  bool loseAsked_ = false;      // its strategy was asked to lose it
  int64_t skipAt_ = -1;         // the step to press Skip at; -1: none planned
  int64_t skipPressedAt_ = -1;  // when it pressed Skip in this level; -1: not yet
  std::string failureChoice_;   // what it presses on this failure screen
};

}  // namespace mischief
