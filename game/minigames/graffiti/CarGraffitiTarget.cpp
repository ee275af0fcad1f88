/*
 * Plays the owner's look as a small state machine that advances only when Move is called. A look
 * runs from stop through wait, move and remove back to stop, and one clock, reset when the look
 * begins, times all of it. Locate and Panic break the cycle off when the stage is decided.
 */
#include "game/minigames/graffiti/CarGraffitiTarget.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/minigames/graffiti/GraffitiAnimations.h"

namespace mischief::graffiti {

void CarGraffitiTarget::Start() {
  // The resting angles are stored because Turn sets absolute angles measured from them.
  if (body) bodyYaw_ = body->localEulerAngles().y;
  if (dangerField) fieldYaw_ = dangerField->transform().localEulerAngles().y;
  if (dangerField) dangerField->SetActive(true);
  if (exclamation) exclamation->SetActive(false);
}

// The body turns through the first part of the look, the head (the field of view) the rest.
void CarGraffitiTarget::Turn(float degrees) {
  // With the defaults the body takes the first 160 - 70 = 90 degrees: a turn of 120 gives the body
  // 90 and the head 30. On the way back the head therefore returns first.
  const float bodyPart = std::min(degrees, lockBackRotation - HEAD_TURN);
  const float headPart = degrees - bodyPart;
  if (body) body->SetLocalEulerAngles(eng::Vec3(0.0f, bodyYaw_ - bodyPart, 0.0f));
  if (dangerField)
    dangerField->transform().SetLocalEulerAngles(eng::Vec3(0.0f, fieldYaw_ - headPart, 0.0f));
}

bool CarGraffitiTarget::Move() {
  const float dt = world().DeltaTime();
  switch (mode) {
    case State::stop:
      mode = State::wait;
      time = 0.0f;
      currentRotation = 0.0f;
      if (exclamation) exclamation->SetActive(true);
      eng::Audio::Shared().Play("pop");
      break;
    case State::wait:
      if (time > waitLockBack) {
        mode = State::move;
        if (anim) anim->SetBool(OwnerParams::LOOK_BACK, true);
      }
      break;
    case State::move:
      if (currentRotation < lockBackRotation)
        currentRotation = std::min(lockBackRotation, currentRotation + TURN_SPEED * dt);
      Turn(currentRotation);
      if (time > removeLockBackTiming) {
        mode = State::remove;
        if (anim) anim->SetBool(OwnerParams::LOOK_BACK, false);
        if (exclamation) exclamation->SetActive(false);
      }
      break;
    case State::remove:
      if (currentRotation > 0.0f)
        currentRotation = std::max(0.0f, currentRotation - TURN_SPEED * dt);
      Turn(currentRotation);
      if (time > removeLockBackTiming + endLockBackTiming) {
        mode = State::stop;
        currentRotation = 0.0f;
        Turn(0.0f);
      }
      break;
    case State::locate:
      break;
  }
  time += dt;
  // With the defaults the owner sees between 0.9 and 1.7 seconds. The turn starts at 0.5 and needs
  // 160 / 500 = 0.32 seconds, so it is complete before the window opens; the window closes 0.1
  // seconds after the turn back begins.
  return waitLockBack + dangerStartTiming < time && time < removeLockBackTiming + dangerEndTiming;
}

void CarGraffitiTarget::Locate() {
  mode = State::locate;
  if (exclamation) exclamation->SetActive(false);
  if (dangerField) dangerField->SetActive(false);
  currentRotation = lockBackRotation;
  // The body takes the full 160 degrees here, without leaving a share to the head.
  if (body) body->SetLocalEulerAngles(eng::Vec3(0.0f, bodyYaw_ - lockBackRotation, 0.0f));
  if (anim) anim->SetBool(OwnerParams::PANIC, true);
}

// Puts the owner back at rest, facing forward. The PANIC animation is set by Locate, not here.
void CarGraffitiTarget::Panic() {
  mode = State::stop;
  if (exclamation) exclamation->SetActive(false);
  if (dangerField) dangerField->SetActive(false);
  if (anim) anim->SetBool(OwnerParams::LOOK_BACK, false);
  currentRotation = 0.0f;
  if (body) body->SetLocalEulerAngles(eng::Vec3(0.0f, bodyYaw_, 0.0f));
}

}  // namespace mischief::graffiti
