#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/PointerEvent.h"
#include "game/automation/AutoplayPlayer.h"
#include "game/automation/InputScript.h"
#include "game/automation/Recorder.h"

namespace eng {
class World;
}

namespace mischief {

// One run's automation: it plays an input script (or a recording), drives the autoplay player,
// records the pointer input, and stands the game in the background and back. Every pointer event
// of the run, the window's included, goes through Inject so the recording sees them all.
//
// The app calls BeforeFrame and AfterFrame around each world frame; the frames it runs while the
// clock stands still count too (the session's `tick`).
class AutomationSession {
 public:
  explicit AutomationSession(eng::World& world);
  ~AutomationSession();
  AutomationSession(const AutomationSession&) = delete;
  AutomationSession& operator=(const AutomationSession&) = delete;

  void SetScript(InputScript script);
  bool HasScript() const { return script_.has_value(); }
  // All steps carried out (false without a script).
  bool ScriptDone() const;
  // False when the file cannot be written.
  bool StartRecording(const std::string& path);
  AutoplayPlayer& Autoplay() { return autoplay_; }

  void Inject(const eng::PointerEvent& e);
  void BeforeFrame();
  // realSeconds: the measured frame time (the window); fixed-step runs pass anything.
  void AfterFrame(double realSeconds = 0.0);

  // As a phone does: the clock stops and the attribution manager is told.
  void SetBackground(bool background);
  bool InBackground() const { return background_; }

  bool QuitRequested() const { return quitRequested_; }
  const std::string& QuitReason() const { return quitReason_; }
  int64_t Tick() const { return tick_; }
  double SessionTime() const { return sessionTime_; }

  // Renders the current frame to a PNG; set by the app when it has a GL context. False with a
  // message when it cannot.
  std::function<bool(const std::string& file, std::string* error)> screenshot;

  // Closes the recording with the run's end reason. False if the recording could not be written.
  bool Finish(const std::string& endReason);

 private:
  enum class Phase { Waiting, Delaying, Running };
  // Carries out the current step; false while it is still running (taps, drags, presses).
  bool Execute(ScriptStep& step, bool first);
  void Arm();
  void Record(ScriptStep step);
  void Fail(const std::string& text);
  void Pointer(eng::PointerAction action, eng::Vec2 referencePoint, int id);

  eng::World& world_;
  std::optional<InputScript> script_;
  size_t index_ = 0;
  Phase phase_ = Phase::Waiting;
  bool eventSeen_ = false;
  double delayUntil_ = 0.0;
  double runStarted_ = 0.0;              // session time a running step began
  std::optional<eng::Vec2> pressPoint_;  // window pixels of a press in progress
  int listenerId_ = 0;
  Recorder recorder_;
  AutoplayPlayer autoplay_;
  bool background_ = false;
  bool pausedBeforeBackground_ = false;
  bool quitRequested_ = false;
  std::string quitReason_;
  int64_t tick_ = 0;
  double sessionTime_ = 0.0;
};

}  // namespace mischief
