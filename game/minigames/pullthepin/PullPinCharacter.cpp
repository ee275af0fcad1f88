/*
 * Turns ball hits into a panic flag on the animator and drops the flag once a timer, refilled by
 * each counted hit, has run out.
 */
#include "game/minigames/pullthepin/PullPinCharacter.h"

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/minigames/pullthepin/PullPinObject.h"

namespace mischief::pullthepin {

void PullPinCharacter::Awake() {
  if (!anim) anim = gameObject().GetComponentInChildren<eng::Animator>(true);
}

void PullPinCharacter::Update() {
  if (curCooldown < 0.0f && anim) anim->SetBool(PANIC, false);
  curCooldown -= eng::Time::DeltaTime();
}

void PullPinCharacter::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.gameObject) return;
  PullPinObject* ball = collision.gameObject->GetComponent<PullPinObject>();
  // A ball that has already hit someone neither restarts the panic nor counts again.
  if (!ball || ball->IsHit()) return;
  Panic();
  curCooldown = cooldown;
  // Comes last because GetHit destroys the ball's object.
  ball->GetHit(true);
}

void PullPinCharacter::Panic() {
  if (anim) anim->SetBool(PANIC, true);
}

bool PullPinCharacter::IsPanicking() const {
  return anim && anim->GetBool(PANIC);
}

void PullPinCharacter::SetAnimTrigger(const char* name) {
  if (anim) anim->SetTrigger(name);
}

}  // namespace mischief::pullthepin
