/*
 * Switches a guard between idling and a single alarm: contact with a walking character sets
 * isAngry, which blocks further alarms until Reset clears it.
 */
#include "game/minigames/lineway/Enemy.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/lineway/LineWayAnimations.h"
#include "game/minigames/lineway/LineWayPlayer.h"

namespace mischief::lineway {

void Enemy::Start() {
  if (_animator) _animator->Play(LineWayStates::IDLE);
}

void Enemy::Reset() {
  if (_animator) _animator->Play(LineWayStates::IDLE);
  isAngry = false;
}

void Enemy::OnTriggerEnter(eng::Collider& other) {
  const Player* player = other.gameObject().GetComponentInParent<Player>();
  if (!player || !player->IsWalking() || isAngry) return;
  isAngry = true;
  if (_animator) _animator->Play(LineWayStates::PANIC);
  eng::Vec3 at = player->transform().position();
  // Aiming at the guard's own height turns it about the vertical only, without leaning towards the
  // character.
  at.y = transform().position().y;
  transform().LookAt(at);
  eng::Audio::Shared().Play("fail", 0.6f);
}

}  // namespace mischief::lineway
