/*
 * Swings the flaps at a steady rate when the switch changes and blocks the pit by the first flap's
 * angle. Turns go through SetAngle, which keeps the collider in step, and a new press or release
 * takes over from the angle reached.
 */
#include "game/minigames/exitfromroom/Pitfall.h"

#include <cmath>

#include "engine/scene/World.h"

namespace mischief::exitfromroom {

void Pitfall::Start() {
  if (_switch) {
    _switch->OnDown.Subscribe([this] { Begin(_openSpeed); }).AddTo(*this);
    _switch->OnUp.Subscribe([this] { Begin(-_closeSpeed); }).AddTo(*this);
  }
  UpdatePit();
}

float Pitfall::Angle() const {
  if (_doors.empty() || !_doors[0]) return 0.0f;
  // Brings the reading into range: 350 becomes -10, so a slight swing below zero does not count as
  // open.
  float a = std::fmod(_doors[0]->localEulerAngles().z, 360.0f);
  if (a < 0) a += 360.0f;
  return a >= 180.0f ? a - 360.0f : a;
}

void Pitfall::SetAngle(float a) {
  for (auto& d : _doors)
    if (d) {
      eng::Vec3 e = d->localEulerAngles();
      e.z = a;
      d->SetLocalEulerAngles(e);
    }
  UpdatePit();
}

void Pitfall::AddAngle(float delta) {
  SetAngle(Angle() + delta);
}

void Pitfall::UpdatePit() {
  if (_pit) _pit->SetEnabled(IsOpen());
}

void Pitfall::Begin(float rate) {
  if (running_) StopCoroutine(_openOrClose);
  // Set before the start, since a swing already at its limit clears it.
  running_ = true;
  _openOrClose = StartCoroutine(OpenOrClose(rate));
}

eng::Coroutine Pitfall::OpenOrClose(float rate) {
  while ((rate > 0 && Angle() < _maxAngle) || (rate <= 0 && Angle() > _minAngle)) {
    AddAngle(rate * eng::Time::DeltaTime());
    co_await eng::NextFrame();
  }
  // Removes the last frame's overshoot.
  SetAngle(rate > 0 ? _maxAngle : _minAngle);
  running_ = false;
}

}  // namespace mischief::exitfromroom
