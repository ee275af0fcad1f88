/*
 * Owns a World's top-level tweens and steps them once per frame. Add stamps the frame and stores
 * the tween; AfterSequences moves the playing ones forward with Goto, kills those that completed,
 * then sweeps. Tweens placed in a sequence are skipped through their nested flag and leave the
 * list at the next sweep, after which the sequence's pointer keeps them alive.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace eng {

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  tween->createdFrame = world_.clock.FrameCount();
  tweens_.push_back(std::move(tween));
}

void TweenSystem::AfterSequences() {
  ticking_ = true;
  const int64_t frame = world_.clock.FrameCount();
  const double scaled = world_.clock.DeltaTime();
  const double unscaled = world_.clock.UnscaledDeltaTime();
  // Tweens made by callbacks during this pass wait for the next frame (index loop: the vector
  // may grow meanwhile).
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The raw pointer survives growth of the vector, which moves the shared pointers and not the
    // tweens.
    TweenCore* t = tweens_[i].get();
    if (t->killed || t->nested || !t->playing) continue;
    if (t->LinkBroken()) {
      t->killed = true;  // its target is gone: no callback may touch it
      continue;
    }
    double dt = t->createdFrame == frame ? 0.0 : (t->unscaled ? unscaled : scaled);
    t->Goto(t->elapsed + dt);
    if (t->completed) t->KillNow();
  }
  ticking_ = false;
  Sweep();
}

void TweenSystem::Sweep() {
  // Erasing during the pass would shift the entries under its index, so a kill from a callback
  // waits for the pass's own sweep.
  if (ticking_) return;
  std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
}

size_t TweenSystem::ActiveCount() const {
  // A tween just placed in a sequence stays listed until the next sweep, hence the nested test.
  return static_cast<size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->nested && t->Active(); }));
}

int TweenSystem::KillTarget(const void* target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];  // kept alive through its callbacks
    if (t->nested || !t->Active() || t->target != target) continue;
    ++n;
    if (complete) t->CompleteNow();
    t->KillNow();
  }
  Sweep();
  return n;
}

int TweenSystem::PauseTarget(const void* target) {
  int n = 0;
  // No callback runs in this loop, so the vector can't change under it.
  for (auto& t : tweens_)
    if (!t->nested && t->Active() && t->target == target && t->playing) {
      t->playing = false;
      ++n;
    }
  return n;
}

int TweenSystem::PlayTarget(const void* target) {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->nested && t->Active() && t->target == target && !t->playing) {
      t->playing = true;
      ++n;
    }
  return n;
}

int TweenSystem::CountTarget(const void* target) const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->nested && t->Active() && t->target == target) ++n;
  return n;
}

void TweenSystem::KillAll(bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (t->nested || !t->Active()) continue;
    if (complete) t->CompleteNow();
    t->KillNow();
  }
  Sweep();
}

}  // namespace eng
