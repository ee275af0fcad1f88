/*
 * Reports through GoalSbj when the target's collider enters the door's trigger, and turns the leaf
 * from its closed to its open angles once Open has noted the start time.
 */
#include "game/minigames/cuttheboard/Door.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::cuttheboard {

void Door::OnTriggerEnter(eng::Collider& other) {
  if (_target && &other == _target.Get()) GoalSbj.OnNext(eng::Unit{});
}

void Door::Open() {
  if (_isOpen) return;
  _isOpen = true;
  openedAt_ = eng::Time::Now();
  eng::Audio::Shared().Play("door");
}

void Door::Update() {
  if (!_isOpen || !doorAxis) return;
  // With a duration of 0.5 s, 0.25 s gives t = 0.5, half the swing. The lower bound on the
  // duration prevents a division by zero.
  const float t =
      std::clamp(static_cast<float>((eng::Time::Now() - openedAt_) / std::max(openDuration, 1e-4f)),
                 0.0f, 1.0f);
  doorAxis->SetLocalEulerAngles(defaultEuler + (openEuler - defaultEuler) * t);
}

}  // namespace mischief::cuttheboard
