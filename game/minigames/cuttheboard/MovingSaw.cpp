/*
 * Slides a saw between two points by interpolating on elapsed time, and swaps the points at the
 * end of a leg.
 */
#include "game/minigames/cuttheboard/MovingSaw.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace mischief::cuttheboard {

void MovingSaw::Awake() {
  _transform = &transform();
  _startPos = transform().position();
  _endPos = _endPoint ? _endPoint->position() : _startPos;
  _startTime = eng::Time::Now();
}

void MovingSaw::FixedUpdate() {
  if (!_move || !(_span > 0.0f)) return;
  double elapsed = eng::Time::Now() - _startTime;
  // Carries the overshoot into the next leg: with a span of 2 s, 2.1 s elapsed becomes 0.1 s of
  // the way back.
  if (elapsed >= _span) {
    std::swap(_startPos, _endPos);
    _startTime += _span;
    elapsed -= _span;
  }
  const float t = std::clamp(static_cast<float>(elapsed / _span), 0.0f, 1.0f);
  transform().SetPosition(_startPos + (_endPos - _startPos) * t);
  transform().Rotate(eng::Vec3(0, 0, -540.0f * eng::Time::FIXED_DELTA_TIME));
}

}  // namespace mischief::cuttheboard
