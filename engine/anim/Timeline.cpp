/*
 * Plays clips and signals along one clock. Step advances the time, writes the pose with WritePose
 * and then runs FireSignals, while SetTime and Evaluate write the pose without firing anything.
 * Clip events and signals run outside code that may destroy the timeline, so Step checks a life
 * token before it goes on.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Frame steps of 1/60 s do not add up exactly in floats: a signal at 1.0 s must fire on frame
// 60, not 61.
constexpr float TIME_SLACK = 1e-5f;
}  // namespace

void Timeline::AddClip(GameObject& target, ClipPtr clip, float start, float span, float speed) {
  if (!clip) return;
  float s = speed > 0.0f ? speed : 1.0f;
  // Without a span the clip runs through once: 2 s at speed 2 take 1 s.
  ClipEntry e{
      Ref<GameObject>(target),        clip, start, span > 0.0f ? span : clip->Length() / s, s,
      PoseBinding(target.transform())};
  clips_.push_back(std::move(e));
}

void Timeline::AddSignal(float t, GameObject& receiver, std::string entry) {
  // A signal already behind the current time counts as passed.
  signals_.push_back({t, Ref<GameObject>(receiver), std::move(entry), t < time_});
  // The stable sort lets signals at the same time fire in the order they were added.
  std::stable_sort(signals_.begin(), signals_.end(),
                   [](const Signal& a, const Signal& b) { return a.time < b.time; });
}

void Timeline::Awake() {
  world().System<AnimationSystem>().Add(*this);
  if (playOnAwake) Play();
}

float Timeline::Duration() const {
  if (duration > 0.0f) return duration;
  float end = 0.0f;
  for (const auto& c : clips_) end = std::max(end, c.start + c.span);
  for (const auto& s : signals_) end = std::max(end, s.time);
  return end;
}

void Timeline::Play() {
  // Only a stopped timeline rewinds; one paused at the end resumes where it is.
  if (state_ == State::Stopped && time_ >= Duration()) {
    time_ = 0.0f;
    MarkSignals(0.0f);
  }
  state_ = State::Playing;
}

void Timeline::Stop() {
  state_ = State::Stopped;
  time_ = 0.0f;
  MarkSignals(0.0f);
}

void Timeline::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void Timeline::MarkSignals(float t) {
  // Strictly before: a signal exactly at t stays pending, so marking with 0 re-arms one at time 0.
  for (auto& s : signals_) s.fired = s.time < t;
}

void Timeline::SetTime(float t) {
  time_ = std::clamp(t, 0.0f, Duration());
  MarkSignals(time_);
  WritePose(false, time_);
}

void Timeline::Evaluate() {
  WritePose(false, time_);
}

bool Timeline::FireSignals(float upTo) {
  auto life = LifeToken();
  for (auto& s : signals_) {
    if (s.fired || s.time > upTo + TIME_SLACK) continue;
    // Marked before the call, so an entry that steps this timeline again does not fire the signal
    // twice.
    s.fired = true;
    GameObject* go = s.receiver.Get();
    if (!go) continue;
    auto receiverLife = go->LifeToken();
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (c->IsAlive() && c->HasEntry(s.entry)) {
        c->CallEntry(s.entry);
        break;
      }
      if (receiverLife.expired()) break;
    }
    if (life.expired()) return false;
  }
  return true;
}

void Timeline::WritePose(bool fireEvents, float prevTime) {
  for (auto& c : clips_) {
    GameObject* target = c.target.Get();
    if (!target) continue;
    float local = time_ - c.start;
    if (local < 0.0f) continue;  // not started yet: the object keeps its own pose
    local = std::min(local, c.span) * c.speed;
    // All clips share these buffers. Clearing the mask also keeps channel numbers left by a larger
    // binding from reaching this one's Write.
    std::fill(mask_.begin(), mask_.end(), 0);
    c.binding.Sample(*c.clip, c.clip->LocalTime(local, c.clip->loop), values_, mask_, 1);
    for (size_t i = 0; i < mask_.size(); ++i)
      if (mask_[i]) c.binding.Write(static_cast<int>(i), values_[i]);
    // The step that crosses the end of the span still fires its events; later steps only hold the
    // pose and fire none.
    if (fireEvents && prevTime - c.start < c.span) {
      float from = std::max(0.0f, std::min(prevTime - c.start, c.span)) * c.speed;
      // The clip's last instant counts as reached when its span ends.
      float to = local >= c.span * c.speed ? local + 1e-6f : local;
      FireClipEvents(*c.clip, from, to, c.clip->loop, *target);
    }
  }
}

void Timeline::Step(float dt) {
  if (state_ != State::Playing) return;
  auto life = LifeToken();
  float total = Duration();
  float prev = time_;
  time_ += dt;
  if (time_ + TIME_SLACK < total) {
    WritePose(true, prev);
    if (life.expired()) return;
    FireSignals(time_);
    return;
  }
  // Reached the end: finish this pass first.
  time_ = total;
  WritePose(true, prev);
  if (life.expired() || !FireSignals(total)) return;
  switch (wrapMode) {
    case TimelineWrap::Hold:
      break;
    case TimelineWrap::None:
      state_ = State::Stopped;
      break;
    case TimelineWrap::Loop: {
      // With a total of 2, prev 1.9 and dt 0.3 leave 0.2 for the new pass. The fmod drops whole
      // passes from a very long step, and their signals do not fire.
      float over = std::max(0.0f, prev + dt - total);
      time_ = total > 0.0f ? std::fmod(over, total) : 0.0f;
      MarkSignals(0.0f);
      WritePose(true, 0.0f);
      if (life.expired()) return;
      FireSignals(time_);
      break;
    }
  }
}

}  // namespace eng
