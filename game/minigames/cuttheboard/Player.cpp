/*
 * Turns physics contacts into death, a spring throw or a turn towards the door, and runs the walk
 * into the door up to the goal signal. Goal starts that walk, Update watches for the character
 * crossing the door's centre, and two delayed callbacks then play the wave and report the goal.
 * IsDead gates all of this: once Die has set it, contacts, the walk and the callbacks do nothing
 * more.
 */
#include "game/minigames/cuttheboard/Player.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cuttheboard/ContactKinds.h"
#include "game/minigames/cuttheboard/Door.h"
#include "game/minigames/cuttheboard/Spring.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

using eng::Vec3;

void Player::Awake() {
  _transform = &transform();
  if (!_selfWalker) _selfWalker = gameObject().GetComponent<Walker>();
  if (!_rb) _rb = gameObject().GetComponent<eng::Rigidbody>();
  if (!_collider) _collider = gameObject().GetComponent<eng::Collider>();
  gameObject().tag = "Player";
  gameObject().layer = FixedLayers::PLAYER;
}

eng::Observable<eng::Unit> Player::OnDead() const {
  return IsDead.Where([](bool dead) { return dead; }).Select([](bool) { return eng::Unit{}; });
}

// Without a walker the caller gets a fresh subject that nothing fires, so it can still subscribe.
eng::Observable<eng::Unit> Player::OnLanded() const {
  if (_selfWalker) return _selfWalker->OnLanding();
  return eng::Subject<eng::Unit>{};
}

void Player::Burn() {
  for (const auto& r : _renderer) {
    if (!r) continue;
    eng::Material& m = r->material();
    m.SetColor(_firedColor);
    m.SetColor("_EmissionColor", _firedEmissionColor);
  }
  eng::Audio::Shared().Play("boom", 0.6f);
}

void Player::Bleed() {
  if (_blood) _blood->Play();
  eng::Audio::Shared().Play("squish");
}

bool Player::React(eng::GameObject& other) {
  switch (KindOfContact(other)) {
    case ContactKind::Burn:
    case ContactKind::Bullet:
      Burn(), Die();
      return true;
    case ContactKind::Animal:
    case ContactKind::Needle:
    case ContactKind::Saw:
      Bleed(), Die();
      return true;
    case ContactKind::Spring:
      if (auto* spring = other.GetComponent<Spring>()) {
        if (_rb) _rb->SetVelocity(spring->PowerVec());
        spring->Hop();
        return true;
      }
      // A contact of this kind without a Spring component counts as unhandled, so a collision goes
      // on to TurnToDoor.
      return false;
    case ContactKind::None:
      return false;
  }
  return false;
}

void Player::OnTriggerEnter(eng::Collider& other) {
  if (IsDead.Value()) return;
  React(other.gameObject());
}

void Player::OnCollisionEnter(const eng::Collision& c) {
  if (IsDead.Value() || !c.gameObject) return;
  if (!React(*c.gameObject)) TurnToDoor();
}

// Casts a ray backwards from just behind the character and turns it round if the first thing hit
// is a door. A wall in between hides the door. Triggers count as hits here.
void Player::TurnToDoor() {
  if (!_selfWalker || atDoor_) return;
  const Vec3 f = transform().forward();
  const Vec3 origin = transform().position() - f * DOOR_RAY_BACK + Vec3(0, DOOR_RAY_LIFT, 0);
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(origin, -f, hit, DOOR_RAY_LENGTH, eng::Layers::ALL,
                            eng::QueryTriggerInteraction::Collide) &&
      hit.gameObject() && hit.gameObject()->CompareTag("Door"))
    _selfWalker->TurnToTarget(hit.gameObject()->transform().position());
}

void Player::Die() {
  if (IsDead.Value()) return;
  if (_selfWalker) {
    _selfWalker->Stop();
    _selfWalker->IsTurnable = false;
  }
  if (_animator) _animator->Play("Dying");
  walkingIn_ = false;
  gameObject().layer = FixedLayers::OUT_OF_PLAY;
  // Set last, so whoever reacts to the death finds the walker stopped and the layer already
  // changed.
  IsDead.SetValue(true);
}

void Player::Goal(Door& door) {
  if (IsDead.Value() || walkingIn_ || atDoor_) return;
  door_ = &door;
  if (_selfWalker) _selfWalker->Walk();
  if (_rb) _rb->SetVelocity(Vec3(0.0f));
  if (_selfWalker) _selfWalker->TurnToTarget(door.transform().position());
  // Remembers which side the walk starts from; Update compares later positions with it.
  goalStartX_ = transform().position().x;
  walkingIn_ = true;
}

void Player::Update() {
  if (!walkingIn_ || !door_ || IsDead.Value()) return;
  const float doorX = door_->transform().position().x;
  const float x = transform().position().x;
  // The product stays positive on the starting side: with start 5 and door 3, x = 4 gives 2 * 1 =
  // 2, while x = 2.9 gives about -0.2 and ends the walk. Starting exactly at the door's x gives 0
  // and arrives at once.
  if ((goalStartX_ - doorX) * (x - doorX) > 0.0f) return;  // not across the centre yet
  walkingIn_ = false;
  atDoor_ = true;
  Vec3 p = transform().position();
  p.x = doorX;
  transform().SetPosition(p);
  if (_rb) _rb->SetVelocity(Vec3(0.0f));
  _reachDoorSbj.OnNext(eng::Unit{});
  if (_selfWalker) {
    _selfWalker->Stop();
    _selfWalker->IsTurnable = false;
    // The walker adds its half turns to this angle, so it must match the rotation set below.
    _selfWalker->_currentEuler = frontEuler;
  }
  transform().SetEulerAngles(frontEuler);
  door_->Open();
  // Both delays count from the arrival, so the goal follows 1.5 s after the wave.
  Invoke(WAVE_AFTER, [this] {
    if (IsDead.Value()) return;
    if (_animator) _animator->Play("Waving");
    eng::Audio::Shared().Play("giggle", 0.7f);
  });
  // A death while waving ends the walk: only a live character reaches the goal.
  Invoke(GOAL_AFTER, [this] {
    if (!IsDead.Value()) _goalSbj.OnNext(eng::Unit{});
  });
}

}  // namespace mischief::cuttheboard
