/*
 * Plays scripted steps and autoplay into the game around each world frame, and records what was
 * done so it can be replayed. BeforeFrame takes the current step from waiting through delaying to
 * running, then lets the autoplay player act; AfterFrame advances the tick and session time that
 * the next call compares against. Script and autoplay pointer input meet in Inject, which records
 * it before the input system gets it. A step's `at` follows the world clock and stands still while
 * that is paused, whereas delays and drag durations follow session time, which keeps going.
 */
#include "game/automation/AutomationSession.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTree.h"
#include "game/automation/EventLog.h"
#include "game/automation/ReferenceSpace.h"
#include "game/automation/UiDump.h"
#include "game/core/SceneServices.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/MainThreadDispatcher.h"

namespace mischief {
namespace {

// Slack for summed frame times: ten additions of 0.1 end just below 1.0, and without it a step due
// at 1.0 would slip a frame.
constexpr double EPS = 1e-9;

// The point a fraction t (0..1) of the way along a polyline, by length.
eng::Vec2 AlongPath(const std::vector<eng::Vec2>& path, double t) {
  // The path must hold at least one point. For (0,0), (10,0), (10,30) and t = 0.5 the total is 40
  // and 20 is wanted: the first segment uses up 10, and the other 10 of the second's 30 give
  // (10,10).
  double total = 0.0;
  for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  if (total <= 0.0 || t <= 0.0) return path.front();
  double want = std::min(t, 1.0) * total;
  for (size_t i = 1; i < path.size(); ++i) {
    const double seg = glm::length(path[i] - path[i - 1]);
    if (want <= seg && seg > 0.0)
      return path[i - 1] + (path[i] - path[i - 1]) * static_cast<float>(want / seg);
    want -= seg;
  }
  // Reached when rounding leaves a little of the wanted length after the last segment.
  return path.back();
}

ScriptStep PointerStep(eng::PointerAction action) {
  ScriptStep s;
  switch (action) {
    case eng::PointerAction::Down:
      s.action = StepAction::Down;
      break;
    case eng::PointerAction::Move:
      s.action = StepAction::Move;
      break;
    case eng::PointerAction::Up:
      s.action = StepAction::Up;
      break;
    case eng::PointerAction::Cancel:
      s.action = StepAction::Cancel;
      break;
  }
  return s;
}

}  // namespace

AutomationSession::AutomationSession(eng::World& world)
    : world_(world), autoplay_(world, [this](const eng::PointerEvent& e) { Inject(e); }) {
  // The callback captures this, so the destructor has to remove it.
  listenerId_ = EventLog::Get().AddListener([this](const nlohmann::json& e) {
    // The frame an outside answer came in on, so the replay lets it in on the same one.
    if (recorder_.IsOpen() && e.value("ev", "") == "answer") {
      ScriptStep step;
      step.action = StepAction::Answer;
      step.what = e.value("what", "");
      Record(step);
    }
    // An event counts only while its step is waiting. One logged earlier, or by a step as it runs,
    // does not trigger a later step.
    if (!script_ || index_ >= script_->steps.size() || phase_ != Phase::Waiting) return;
    const ScriptStep& step = script_->steps[index_];
    if (!step.on.empty() && !step.tick && e.value("ev", "") == step.on) eventSeen_ = true;
  });
}

AutomationSession::~AutomationSession() {
  EventLog::Get().RemoveListener(listenerId_);
}

void AutomationSession::SetScript(InputScript script) {
  // A recording that says when outside answers came in lets them in then and at no other frame.
  if (script.PacesAnswers())
    MainThreadDispatcher::Of(world_)->SetAnswerPacing(AnswerPacing::Scripted);
  // The pacing question above has to come before this move, which takes the steps out of the
  // argument.
  script_ = std::move(script);
  index_ = 0;
  Arm();
}

bool AutomationSession::ScriptDone() const {
  return script_ && index_ >= script_->steps.size();
}

bool AutomationSession::StartRecording(const std::string& path) {
  return recorder_.Open(path);
}

void AutomationSession::Arm() {
  phase_ = Phase::Waiting;
  // Clearing this makes each event serve one step: two steps in a row on the same event need it
  // logged twice.
  eventSeen_ = false;
  pressPoint_.reset();
}

void AutomationSession::Record(ScriptStep step) {
  if (!recorder_.IsOpen()) return;
  // The original trigger is replaced by the current tick, which BeforeFrame prefers over `at`. The
  // event name and delay are cleared because the tick already includes that wait.
  step.at = world_.clock.Time();
  step.tick = tick_;
  step.on.clear();
  step.delay = 0.0;
  recorder_.Write(step);
}

void AutomationSession::Inject(const eng::PointerEvent& e) {
  if (recorder_.IsOpen()) {
    ScriptStep step = PointerStep(e.action);
    step.position = ReferenceSpace::ToReference(e.position);
    step.id = e.id;
    Record(step);
  }
  world_.System<eng::Input>().Inject(e);
}

void AutomationSession::Pointer(eng::PointerAction action, eng::Vec2 referencePoint, int id) {
  Inject(eng::PointerEvent{id, action, ReferenceSpace::ToWindow(referencePoint)});
}

void AutomationSession::Fail(const std::string& text) {
  LogEvent("error", {{"text", text}});
}

void AutomationSession::SetBackground(bool background) {
  // A repeated call must stop here: a second "background" would save the already stopped clock as
  // the state to return to, and the game would stay paused.
  if (background == background_) return;
  background_ = background;
  LogEvent("background", {{"on", background}});
  ScriptStep step;
  step.action = background ? StepAction::Background : StepAction::Foreground;
  Record(step);
  if (background) {
    pausedBeforeBackground_ = world_.clock.Paused();
    world_.clock.SetPaused(true);
  } else {
    // An ad card still up keeps the clock stopped: it restarts it itself when it closes.
    const AdNetworkStandIn* ads = world_.FindSystem<AdNetworkStandIn>();
    world_.clock.SetPaused(pausedBeforeBackground_ || (ads && ads->CardShowing()));
  }
  SceneServices::OnApplicationPause(background);  // attribution and reminders
}

// `first` is true on a step's first call only. Taps, drags and presses return false then, so their
// release comes on a later frame and the game sees the finger down in between.
bool AutomationSession::Execute(ScriptStep& step, bool first) {
  const double elapsed = sessionTime_ - runStarted_;
  switch (step.action) {
    case StepAction::Down:
      Pointer(eng::PointerAction::Down, step.position, step.id);
      return true;
    case StepAction::Move:
      Pointer(eng::PointerAction::Move, step.position, step.id);
      return true;
    case StepAction::Up:
      Pointer(eng::PointerAction::Up, step.position, step.id);
      return true;
    case StepAction::Cancel:
      Pointer(eng::PointerAction::Cancel, step.position, step.id);
      return true;
    case StepAction::Tap:
      // Down on one frame, up on the next, as a quick finger.
      Pointer(first ? eng::PointerAction::Down : eng::PointerAction::Up, step.position, 0);
      return !first;
    case StepAction::Drag:
      if (first) {
        Pointer(eng::PointerAction::Down, step.path.front(), 0);
        return false;
      }
      // With a duration of 0.1 and frames of 0.02, the finger goes down at 0, moves at 0.02 to
      // 0.08 and lifts at 0.1. A zero duration lifts on the next frame and never reaches the
      // division below.
      if (step.duration <= 0.0 || elapsed + EPS >= step.duration) {
        Pointer(eng::PointerAction::Up, step.path.back(), 0);
        return true;
      }
      Pointer(eng::PointerAction::Move, AlongPath(step.path, elapsed / step.duration), 0);
      return false;
    case StepAction::Press:
      if (first) {
        const std::vector<eng::UiTreeEntry> tree = eng::DumpUiTree(world_);
        // This point is in window pixels already, so it goes straight to Inject and not through
        // Pointer, which would convert it again. It is kept so the release lands where the press
        // did, even if the element has moved.
        pressPoint_ = PressPoint(tree, step.ui);
        if (!pressPoint_) {
          Fail("press: no visible UI element named '" + step.ui + "'");
          Record(step);  // fails the same way on replay, so the log repeats
          return true;
        }
        autoplay_.LiftFinger();  // a bot holding the screen lets go for the press
        Inject(eng::PointerEvent{0, eng::PointerAction::Down, *pressPoint_});
        return false;
      }
      Inject(eng::PointerEvent{0, eng::PointerAction::Up, *pressPoint_});
      return true;
    case StepAction::DumpUi:
      LogEvent("ui", {{"elements", UiDumpElements(eng::DumpUiTree(world_))}});
      Record(step);
      return true;
    case StepAction::Autoplay:
      // Not recorded as a step here; the player's pointer events are recorded one by one in
      // Inject.
      autoplay_.SetOn(step.autoplayOn);
      return true;
    case StepAction::Background:
    case StepAction::Foreground:
      SetBackground(step.action == StepAction::Background);
      return true;
    case StepAction::Screenshot: {
      std::string error = "no renderer";
      // Without a callback the error text keeps its initial "no renderer".
      if (!screenshot || !screenshot(step.file, &error))
        Fail("screenshot: could not write " + step.file + ": " + error);
      return true;
    }
    case StepAction::Quit:
      quitRequested_ = true;
      quitReason_ = step.reason;
      return true;
    case StepAction::Answer:
      MainThreadDispatcher::Of(world_)->ReleaseAnswer();
      return true;
  }
  return true;
}

void AutomationSession::BeforeFrame() {
  // A card that closed while the app was away must not start the clock behind its back.
  if (background_ && !world_.clock.Paused()) {
    // Notes that the clock should run on return, since the card has ended its own pause.
    pausedBeforeBackground_ = false;
    world_.clock.SetPaused(true);
  }
  // Several due steps can finish within one frame; the loop stops at the first that is not due,
  // still delaying or still running.
  while (script_ && index_ < script_->steps.size() && !quitRequested_) {
    ScriptStep& step = script_->steps[index_];
    bool first = false;
    if (phase_ == Phase::Waiting) {
      const bool due = step.tick ? tick_ >= *step.tick
                       : step.at ? world_.clock.Time() + EPS >= *step.at
                                 : eventSeen_;
      if (!due) break;
      phase_ = Phase::Delaying;
      // A step with a tick ignores its delay. Otherwise the delay counts from the frame the step
      // was found due, and a zero delay runs it on that same frame.
      delayUntil_ = step.tick ? sessionTime_ : sessionTime_ + step.delay;
    }
    if (phase_ == Phase::Delaying) {
      if (sessionTime_ + EPS < delayUntil_) break;
      phase_ = Phase::Running;
      runStarted_ = sessionTime_;
      first = true;
    }
    if (!Execute(step, first)) break;
    ++index_;
    Arm();
  }
  // Runs after the script, so an autoplay switch made by a step takes effect on this frame.
  if (!quitRequested_) autoplay_.Step();
}

void AutomationSession::AfterFrame(double realSeconds) {
  ++tick_;
  // Advances even while the world clock is paused, so a script can wait in the background and come
  // back. Measured time is clamped, so one long stall cannot use up a whole delay.
  sessionTime_ += world_.clock.mode == eng::Clock::Mode::Fixed
                      ? world_.clock.fixedFrameTime
                      : std::clamp(realSeconds, 0.0, eng::Clock::MAX_FRAME_TIME);
}

bool AutomationSession::Finish(const std::string& endReason) {
  // Having no recording open counts as success.
  if (!recorder_.IsOpen()) return true;
  return recorder_.Finish(world_.clock.Time(), tick_, endReason);
}

}  // namespace mischief
