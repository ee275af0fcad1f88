/*
 * Moves a shot by hand along its forward and ends it in one of two ways. Past its range it is
 * destroyed at once; after a hit, OnTriggerEnter only sets a flag and the next fixed step calls
 * Spend. Once isDead is set, the shot neither moves nor reacts.
 */
#include "game/minigames/cuttheboard/Bullet.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace mischief::cuttheboard {

void Bullet::Awake() {
  _transform = &transform();
  if (!_rb) _rb = gameObject().GetComponent<eng::Rigidbody>();
  // Kinematic, so that gravity and forces add nothing to the steps made in FixedUpdate.
  if (_rb) _rb->SetKinematic(true);
}

bool Bullet::IsShooter(const eng::GameObject& o) const {
  for (const auto& s : _shooter)
    if (s && (&o == s.Get() || o.transform().IsChildOf(&s->transform()))) return true;
  return false;
}

void Bullet::FixedUpdate() {
  if (isDead) return;
  // Spent a step after the hit, so whatever the shot reached hears of it first.
  if (hit_) return Spend();
  const float step = speed * eng::Time::FIXED_DELTA_TIME;
  transform().SetPosition(transform().position() + transform().forward() * step);
  travelled_ += step;
  if (travelled_ > MAX_RANGE) {
    isDead = true;
    eng::Destroy(gameObject());
  }
}

void Bullet::OnTriggerEnter(eng::Collider& other) {
  // Triggers do not stop a shot, nor does its shooter or any child of it.
  if (isDead || other.isTrigger() || IsShooter(other.gameObject())) return;
  hit_ = true;
}

void Bullet::Spend() {
  isDead = true;
  if (_bullet) _bullet->SetActive(false);
  if (_DeadAreaCollider) _DeadAreaCollider->SetEnabled(false);
  if (_particle) _particle->Play();
  eng::Audio::Shared().Play("thud", 0.5f);
  eng::Destroy(gameObject(), REMOVE_AFTER_HIT);
}

}  // namespace mischief::cuttheboard
