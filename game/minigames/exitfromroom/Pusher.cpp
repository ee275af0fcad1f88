/*
 * Each switch event starts one coroutine that changes the bar's local z scale a little per frame,
 * growing to _maxScale or shrinking to the scale read in Start, and ends exactly on that limit.
 */
#include "game/minigames/exitfromroom/Pusher.h"

#include "engine/scene/World.h"

namespace mischief::exitfromroom {

void Pusher::Start() {
  if (_switch) {
    _switch->OnDown.Subscribe([this] { Begin(_pushSpeed); }).AddTo(*this);
    _switch->OnUp.Subscribe([this] { Begin(-_pullSpeed); }).AddTo(*this);
  }
  if (_pushBar) _minScale = _pushBar->localScale().z;
}

void Pusher::Begin(float rate) {
  // Two coroutines would write the same scale in opposite directions, so the old one is stopped
  // first; running_ is false once a movement has finished.
  if (running_) StopCoroutine(_pushOrPull);
  running_ = true;
  _pushOrPull = StartCoroutine(PushOrPull(rate));
}

eng::Coroutine Pusher::PushOrPull(float rate) {
  auto z = [this] { return _pushBar ? _pushBar->localScale().z : 0.0f; };
  auto setZ = [this](float v) {
    if (!_pushBar) return;
    eng::Vec3 s = _pushBar->localScale();
    s.z = v;
    _pushBar->SetLocalScale(s);
  };
  if (rate > 0) {
    while (_pushBar && z() < _maxScale) {
      setZ(z() + rate * eng::Time::DeltaTime());
      if (z() >= _maxScale) break;
      co_await eng::NextFrame();
    }
    setZ(_maxScale);
  } else {
    while (_pushBar && z() > _minScale) {
      setZ(z() + rate * eng::Time::DeltaTime());
      if (z() <= _minScale) break;
      co_await eng::NextFrame();
    }
    setZ(_minScale);
  }
  running_ = false;
}

}  // namespace mischief::exitfromroom
