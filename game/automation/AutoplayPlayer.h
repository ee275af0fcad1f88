#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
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
};

}  // namespace mischief
