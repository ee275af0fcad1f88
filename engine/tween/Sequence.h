#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

// A timeline of tweens and callbacks placed at given times. Children keep their own eases and
// loops (an endless child plays once); the sequence's own timeline is linear. Children are shown
// in placement order when playing forwards and in reverse when going back (yoyo, restart), so
// chained moves of one object always show the right one. Callbacks fire when the timeline passes
// them going forwards.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void Place(double at, std::shared_ptr<TweenCore> child);
  void PlaceCallback(double at, std::function<void()> fn);
  void Extend(double until) {
    if (until > duration) duration = until;
  }
  // End of the last child placed (where Append puts the next one).
  double LastStart() const { return lastStart_; }

 protected:
  void Render(int loopIndex, double local) override;

 private:
  struct Child {
    double at;
    std::shared_ptr<TweenCore> tween;
  };
  struct Callback {
    double at;
    std::function<void()> fn;
    bool fired = false;
  };
  void Drive(double from, double to);

  std::vector<Child> children_;
  std::vector<Callback> callbacks_;
  double lastStart_ = 0.0;
  double position_ = 0.0;
  int shownLoop_ = 0;
};

}  // namespace eng
