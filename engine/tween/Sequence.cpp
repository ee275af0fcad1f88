/*
 * Plays a timeline by moving its children to their matching local times, and fires callbacks on
 * forward moves. Place and PlaceCallback store entries and stretch duration. TweenCore::Goto later
 * calls Render, which closes the shown loop if it changed and lets Drive do the moving; position_
 * and shownLoop_ carry the state from one Render to the next.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace eng {

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> child) {
  if (!child || child.get() == this) return;
  child->nested = true;
  child->playing = true;
  child->elapsed = 0.0;
  // An endless child has an infinite FullDuration, so this has to come before Extend.
  if (child->Infinite()) child->loops = 1;
  lastStart_ = at;
  Extend(at + child->FullDuration());
  children_.push_back({at, std::move(child)});
}

void SequenceCore::PlaceCallback(double at, std::function<void()> fn) {
  Extend(at);
  callbacks_.push_back({at, std::move(fn)});
}

void SequenceCore::Render(int loopIndex, double local) {
  auto positionIn = [&](int index, double l) {
    return loopType == LoopType::Yoyo && index % 2 == 1 ? duration - l : l;
  };
  double to = positionIn(loopIndex, local);
  if (loopIndex != shownLoop_) {
    // Finish the loop we were in, then rewind for the new one.
    Drive(position_, positionIn(shownLoop_, duration));
    for (auto& c : children_) c.tween->completed = false;
    for (auto& cb : callbacks_) cb.fired = false;
    double from = positionIn(loopIndex, 0.0);
    // Yoyo loops meet at the same position, so just the other types rewind, which returns started
    // children to their start in reverse order.
    if (loopType != LoopType::Yoyo) Drive(duration, from);
    position_ = from;
    shownLoop_ = loopIndex;
  }
  Drive(position_, to);
  position_ = to;
}

void SequenceCore::Drive(double from, double to) {
  bool forward = to >= from;
  auto show = [&](Child& c) {
    TweenCore& t = *c.tween;
    if (killed || t.killed || t.LinkBroken()) return;
    double local = to - c.at;
    // Going forwards, a child not reached yet waits; going back, it returns to its start.
    if (local < 0.0 && (forward || !t.started)) return;
    double full = t.FullDuration();
    // A finished child stops writing, so it can't overwrite a later move of the same object.
    if (t.completed && local >= full) return;
    t.Goto(std::clamp(local, 0.0, full));
  };
  if (forward) {
    for (size_t i = 0; i < children_.size(); ++i) show(children_[i]);
    for (size_t i = 0; i < callbacks_.size() && !killed; ++i) {
      if (callbacks_[i].fired || callbacks_[i].at > to + EPSILON) continue;
      callbacks_[i].fired = true;
      auto fn = callbacks_[i].fn;  // the callback may add to this sequence
      if (fn) fn();
    }
  } else {
    for (size_t i = children_.size(); i-- > 0;) show(children_[i]);
  }
}

}  // namespace eng
