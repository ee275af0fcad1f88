/*
 * Turns calls on weak handles into changes on the timeline they point to. The factories give
 * TweenSystem the owning pointer and keep a weak one, which a handle locks when used. Sequence's
 * builders pass a child to SequenceCore::Place, which marks it nested; from then on the sequence
 * drives it, and Kill and Complete through the child's own handle are ignored.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace eng {

bool TweenHandle::IsActive() const {
  auto c = core_.lock();
  // onComplete runs before killed is set, so completed is tested on its own.
  return c && c->Active() && !c->completed;
}
bool TweenHandle::IsPlaying() const {
  auto c = core_.lock();
  return c && c->Active() && !c->completed && c->playing;
}
bool TweenHandle::IsComplete() const {
  auto c = core_.lock();
  return c && c->completed;
}
float TweenHandle::Elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(std::max(0.0, c->elapsed - c->delay)) : 0.0f;
}
float TweenHandle::Duration() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->duration) : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
  auto c = core_.lock();  // held through the callbacks
  if (!c || !c->Active() || c->nested) return;
  // Completing comes first, since CompleteNow returns at once on a killed tween.
  if (complete) c->CompleteNow();
  c->KillNow();
}
void TweenHandle::Pause() const {
  if (auto c = core_.lock()) c->playing = false;
}
void TweenHandle::Play() const {
  if (auto c = core_.lock()) c->playing = true;
}
void TweenHandle::Complete() const {
  auto c = core_.lock();
  if (!c || !c->Active() || c->nested) return;
  c->CompleteNow();
  c->KillNow();
}

namespace {
class IdleTween final : public TweenCore {
 protected:
  void Render(int, double) override {}
};
}  // namespace

Tween Tween::Delay(float seconds) {
  auto core = std::make_shared<IdleTween>();
  core->duration = seconds;
  core->ease = Ease::Linear;
  return Register(core);
}

Tween Tween::Register(std::shared_ptr<TweenCore> core) {
  // Taken before the move, which leaves core empty.
  std::weak_ptr<TweenCore> weak = core;
  TweenSystem::Current().Add(std::move(core));
  return Tween(weak);
}

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  std::weak_ptr<TweenCore> weak = core;
  TweenSystem::Current().Add(std::move(core));
  return Sequence(weak);
}

SequenceCore* Sequence::Seq() const {
  auto c = core_.lock();
  // The cast is unchecked, so the handle must have been made on a SequenceCore; the raw pointer
  // holds no ownership.
  return c ? static_cast<SequenceCore*>(c.get()) : nullptr;
}

Sequence& Sequence::Append(const TweenHandle& t) {
  auto child = t.Core();
  // With 2 s already placed, a 1 s tween starts at 2 and duration becomes 3.
  if (SequenceCore* s = Seq(); s && child && !child->nested && child->Active())
    s->Place(s->duration, std::move(child));
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& t) {
  auto child = t.Core();
  if (SequenceCore* s = Seq(); s && child && !child->nested && child->Active())
    s->Place(s->LastStart(), std::move(child));
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& t) {
  auto child = t.Core();
  if (SequenceCore* s = Seq(); s && child && !child->nested && child->Active())
    s->Place(time, std::move(child));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Just duration grows, so a later Append starts after the gap while Join still uses the last
  // child's start.
  if (SequenceCore* s = Seq()) s->Extend(s->duration + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (SequenceCore* s = Seq()) s->PlaceCallback(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  if (SequenceCore* s = Seq()) s->PlaceCallback(time, std::move(fn));
  return *this;
}

}  // namespace eng
