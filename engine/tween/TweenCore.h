#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop runs backwards
  Incremental,  // each loop continues from where the last one ended
};

// The timeline of one tween or sequence: delay, duration, loops, callbacks and the state of
// play. Tweens are driven by the TweenSystem (or by the sequence that owns them); game code holds
// them through Tween / Sequence handles.
class TweenCore {
 public:
  // Game time tolerance, so a tween of n frames ends exactly on frame n.
  static constexpr double EPSILON = 1e-5;

  virtual ~TweenCore() = default;

  // Settings.
  Ease ease = DEFAULT_EASE;
  double delay = 0.0;
  double duration = 0.0;  // one loop
  int loops = 1;          // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;  // the end value is an offset from the start value
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  const void* target = nullptr;  // for killing or pausing all tweens of a target
  std::weak_ptr<void> link;      // dropped without callbacks once this expires
  bool linked = false;

  // State.
  double elapsed = 0.0;  // delay included
  int64_t createdFrame = 0;
  bool playing = true;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool nested = false;  // owned by a sequence

  bool Infinite() const { return loops < 0; }
  // Delay plus every loop; infinite when looping forever.
  double FullDuration() const;
  bool LinkBroken() const { return linked && link.expired(); }
  bool Active() const { return !killed && !LinkBroken(); }

  // Moves the timeline to `time` (delay included), rendering the value there and firing the
  // callbacks passed on the way.
  void Goto(double time);
  // Jumps to the end: the end value, then OnComplete (an endless tween ends its current loop).
  void CompleteNow();
  // Ends the tween; OnKill fires once.
  void KillNow();

 protected:
  virtual void OnStart() {}
  // Shows the state at `local` seconds into loop `loopIndex` (0 <= local <= duration).
  virtual void Render(int loopIndex, double local) = 0;

  int loop_ = 0;
};

}  // namespace eng
