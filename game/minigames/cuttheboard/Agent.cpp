/*
 * Runs a gunman as a small state machine held in _motion. Update looks for the character and sets
 * Fire; the next FixedUpdate sees that _motion differs from _prevMotion and shoots once. Nothing
 * in this class sets the motion back to Idle, so one sighting gives one shot. Contacts are sorted
 * by KindOfContact, and the deadly ones end in Die, which starts the fall that Update then steps.
 */
#include "game/minigames/cuttheboard/Agent.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cuttheboard/Bullet.h"
#include "game/minigames/cuttheboard/ContactKinds.h"
#include "game/minigames/cuttheboard/Sight.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

using eng::Vec3;

void Agent::Awake() {
  if (!_mainCollider) _mainCollider = gameObject().GetComponent<eng::Collider>();
  gameObject().tag = "Agent";
  gameObject().layer = FixedLayers::AGENT;
  if (_motion == AgentMotion::Idle) sighting_ = true;
}

void Agent::Sight() {
  if (!sighting_ || !chasingTirrger || _isDead || _motion != AgentMotion::Idle) return;
  // With sightWait_ at 1, the first eligible frame only counts down and the first look comes in
  // the next one.
  if (sightWait_ > 0) {
    --sightWait_;
    return;
  }
  const uint32_t mask = SightMask({FixedLayers::PLAYER});
  const Vec3 origin = transform().position() + _enemyRayOffset;
  for (const Vec3 dir : {transform().right(), -transform().right()}) {
    if (FirstSeenLayer(origin, dir, mask) != FixedLayers::PLAYER) continue;
    // Face the character: the model looks along its forward, the shot flies along it.
    transform().SetRotation(eng::LookRotation(dir));
    // The shot itself is left to FixedUpdate. The turn has to come first, since Fire takes the
    // shot's start and direction from the agent's pose.
    _motion = AgentMotion::Fire;
    return;
  }
}

void Agent::Update() {
  Sight();
  dying_.Step();
}

void Agent::FixedUpdate() {
  // Only the latest motion counts here: if Die runs after Sight but before this step, the motion
  // is already Dead and no shot is made.
  if (_motion != _prevMotion) {
    if (_motion == AgentMotion::Fire) Fire();
    if (_motion == AgentMotion::Idle && _animator) _animator->Play("Idle");
  }
  _prevMotion = _motion;
}

void Agent::Fire() {
  if (_animator) _animator->Play("Fire");
  if (!_bulletPref) return;
  eng::GameObject& shot = _bulletPref.Instantiate(
      transform().position() + transform().forward() * 0.45f + _enemyRayOffset,
      transform().rotation(), transform().parent());
  if (auto* b = shot.GetComponent<Bullet>()) {
    b->speed = speed;
    // Speed and shooter are filled in before SetActive(true), so the shot ignores this agent from
    // its first contact on.
    b->_shooter.push_back(&gameObject());
  }
  shot.SetActive(true);
  _bulletInstance = &shot;
  eng::Audio::Shared().Play("boom", 0.8f);
}

// Children of the shot count too, since the touching collider may sit on one of them.
bool Agent::IsOwnShot(const eng::GameObject& o) const {
  return _bulletInstance &&
         (&o == _bulletInstance.Get() || o.transform().IsChildOf(&_bulletInstance->transform()));
}

void Agent::OnCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) OnContact(*c.gameObject);
}

void Agent::OnContact(eng::GameObject& other) {
  if (_isDead) return;
  switch (KindOfContact(other)) {
    case ContactKind::Burn:
      BurnRenderers(_renderer, _firedColor, _firedEmissionColor);
      break;
    case ContactKind::Bullet:
      // The shot starts just 0.45 ahead of the agent and may touch it on the way out; that must
      // not kill it.
      if (IsOwnShot(other)) return;
      BurnRenderers(_renderer, _firedColor, _firedEmissionColor);
      break;
    case ContactKind::Animal:
    case ContactKind::Needle:
    case ContactKind::Saw:
      if (_bloodEff) _bloodEff->Play();
      break;
    default:
      return;
  }
  Die();
}

void Agent::Die() {
  // Die is public and also reached from contacts, so a second call must not restart the fall.
  if (_isDead) return;
  if (_animator) _animator->Play("Dying");
  dying_.Start(modelTransform.Get(), _deadPosition, _deadRotation, dyingSpeed);
  _motion = AgentMotion::Dead;
  // The collider may sit on another object than this one, so both change layer.
  if (_mainCollider) _mainCollider->gameObject().layer = FixedLayers::OUT_OF_PLAY;
  gameObject().layer = FixedLayers::OUT_OF_PLAY;
  _isDead = true;
  sighting_ = false;
}

}  // namespace mischief::cuttheboard
