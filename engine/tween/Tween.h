#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace eng {

// A weak handle on a tween or sequence. It stays safe to use after the tween has ended or been
// dropped: it then reads as inactive and every control does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Running or waiting (not killed, completed or dropped with its target).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played since the start delay ended (all loops).
  float Elapsed() const;
  // One loop, without the delay.
  float Duration() const;

  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;
  void Complete() const;

  std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

 protected:
  std::weak_ptr<TweenCore> core_;
};

// The setters shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease e) {
    return Set([e](TweenCore& c) { c.ease = e; });
  }
  Self& SetDelay(float seconds) {
    return Set([seconds](TweenCore& c) { c.delay = seconds; });
  }
  // loops: -1 repeats forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([loops, type](TweenCore& c) {
      c.loops = loops == 0 ? 1 : loops;
      c.loopType = type;
    });
  }
  // Runs on unscaled game time (still stops while the game is paused).
  Self& SetUnscaled(bool unscaled = true) {
    return Set([unscaled](TweenCore& c) { c.unscaled = unscaled; });
  }
  // The end value is taken as an offset from the start value.
  Self& SetRelative(bool relative = true) {
    return Set([relative](TweenCore& c) { c.relative = relative; });
  }
  Self& OnStart(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onStart = std::move(fn); });
  }
  Self& OnUpdate(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); });
  }
  Self& OnComplete(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onComplete = std::move(fn); });
  }
  // Fires once when the tween ends for any reason but the loss of its target.
  Self& OnKill(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onKill = std::move(fn); });
  }
  // For Tweens::Kill / Pause of this target; also links the tween to the target's life.
  Self& SetTarget(const Object& target) {
    SetLink(target);
    return Set([&](TweenCore& c) { c.target = dynamic_cast<const void*>(&target); });
  }
  Self& SetTarget(const void* target) {
    return Set([&](TweenCore& c) { c.target = target; });
  }
  // Dropped, without completing and without callbacks, once `owner` is destroyed.
  Self& SetLink(const Object& owner) {
    return Set([&](TweenCore& c) {
      c.link = owner.LifeToken();
      c.linked = true;
    });
  }
  Self& Pause() {
    TweenHandle::Pause();
    return static_cast<Self&>(*this);
  }
  Self& Play() {
    TweenHandle::Play();
    return static_cast<Self&>(*this);
  }

 private:
  template <class F>
  Self& Set(F&& f) {
    if (auto c = core_.lock()) f(*c);
    return static_cast<Self&>(*this);
  }
};

// A single tween. Made by the factories below (and the helpers in Tweens.h) on the current
// World; it starts playing at once. The default ease is OutQuad.
class Tween : public TweenSettings<Tween> {
 public:
  using TweenSettings<Tween>::TweenSettings;

  // Tweens a value reached through a getter and a setter to `end` over `duration` seconds.
  template <class G, class S>
  static Tween To(G getter, S setter, const std::decay_t<std::invoke_result_t<G>>& end,
                  float duration) {
    using T = std::decay_t<std::invoke_result_t<G>>;
    auto core = std::make_shared<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = end;
    core->duration = duration;
    return Register(core);
  }
  // A value running from `from` to `to`, handed to `setter` every frame.
  template <class T, class S>
  static Tween Value(const T& from, const T& to, float duration, S setter) {
    return To([from] { return from; }, std::move(setter), to, duration);
  }
  // Nothing but time: useful as a timer with OnComplete.
  static Tween Delay(float seconds);

  // Registers a ready-made timeline with the current World's TweenSystem.
  static Tween Register(std::shared_ptr<TweenCore> core);
};

// A timeline of tweens, intervals and callbacks; it starts playing at once (changes made in
// the same frame take effect before the first step).
class Sequence : public TweenSettings<Sequence> {
 public:
  using TweenSettings<Sequence>::TweenSettings;
  static Sequence Create();

  // After everything placed so far.
  Sequence& Append(const TweenHandle& t);
  // At the same start as the last placed tween.
  Sequence& Join(const TweenHandle& t);
  // At `time` seconds from the start.
  Sequence& Insert(float time, const TweenHandle& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);

 private:
  SequenceCore* Seq() const;
};

}  // namespace eng
