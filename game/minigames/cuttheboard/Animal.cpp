/*
 * Drives a dog through its motions. Update looks ahead and behind and sets or ends a chase, while
 * FixedUpdate plays the clip for a changed motion and moves the dog. Contacts either kill it or
 * make it bite. Death sets _isDead, which stops both looking and contacts, and hands the model to
 * DyingMotion, stepped from Update. DyingMotion and BurnRenderers stand apart from the dog and
 * serve the gunman as well.
 */
#include "game/minigames/cuttheboard/Animal.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/minigames/cuttheboard/ContactKinds.h"
#include "game/minigames/cuttheboard/Sight.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

using eng::Vec3;

// The blend begins from the pose the model has now, so a fall may start in any pose. With no model
// nothing is recorded and Step does nothing.
void DyingMotion::Start(eng::Transform* m, const Vec3& position, const Vec3& euler, float s) {
  model = m;
  if (!m) return;
  fromPosition = m->localPosition();
  fromEuler = m->localEulerAngles();
  toPosition = position;
  toEuler = euler;
  seconds = s;
  startedAt = eng::Time::Now();
}

void DyingMotion::Step() {
  if (!model || startedAt < 0.0) return;
  // The share of the time gone, held to 0..1: with seconds = 1, a turn from 0 to 90 degrees stands
  // at 22.5 after 0.25 s. The floor of 0.0001 keeps a duration of zero from dividing by zero.
  const float t = std::clamp(
      static_cast<float>((eng::Time::Now() - startedAt) / std::max(seconds, 1e-4f)), 0.0f, 1.0f);
  model->SetLocalPosition(fromPosition + (toPosition - fromPosition) * t);
  model->SetLocalEulerAngles(fromEuler + (toEuler - fromEuler) * t);
  // The end pose is written once at t = 1; the negative start time then stops Step from touching
  // the model again.
  if (t >= 1.0f) startedAt = -1.0;
}

void BurnRenderers(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers,
                   const eng::Color& color, const eng::Color& emission) {
  for (const auto& r : renderers) {
    if (!r) continue;
    r->material().SetColor(color);
    r->material().SetColor("_EmissionColor", emission);
  }
}

void Animal::Awake() {
  _transform = &transform();
  if (!_rb) _rb = gameObject().GetComponent<eng::Rigidbody>();
  if (!_mainCollider) _mainCollider = gameObject().GetComponent<eng::Collider>();
  gameObject().tag = "Animal";
  gameObject().layer = FixedLayers::ANIMAL;
  if (_motion == AnimalMotion::Idle) sighting_ = true;
}

void Animal::Sight() {
  if (!sighting_ || !chasingTirrger || _isDead) return;
  if (sightWait_ > 0) {  // the first look comes a frame after the stage stands
    --sightWait_;
    return;
  }
  const uint32_t mask = SightMask({FixedLayers::PLAYER, FixedLayers::AGENT});
  const Vec3 origin = transform().position() + _enemyRayOffset;
  const Vec3 f = transform().forward();
  // Ahead is tested before behind, so a dog with someone on both sides does not turn.
  if (IsOneOf(FirstSeenLayer(origin, f, mask), {FixedLayers::PLAYER, FixedLayers::AGENT})) {
    _motion = AnimalMotion::Chase;
  } else if (IsOneOf(FirstSeenLayer(origin, -f, mask), {FixedLayers::PLAYER, FixedLayers::AGENT})) {
    // The half turn puts the target in front, which the chase needs because FixedUpdate moves
    // along forward.
    transform().Rotate(Vec3(0, 180.0f, 0), true);
    _motion = AnimalMotion::Chase;
  } else if (_motion == AnimalMotion::Chase) {
    // Only a chase ends for want of a target; a biting dog that sees no one stays Biting.
    _motion = AnimalMotion::Idle;
  }
}

void Animal::Update() {
  Sight();
  dying_.Step();
}

void Animal::FixedUpdate() {
  // Clips start on a change of motion only, so a running clip is not restarted at each step. Dead
  // has no branch here because Die picks its own clip.
  if (_motion != _prevMotion && _animator) {
    if (_motion == AnimalMotion::Chase) _animator->Play("Run");
    if (_motion == AnimalMotion::Idle) _animator->Play("Idle");
    if (_motion == AnimalMotion::Biting) _animator->Play("Eat");
  }
  if (_motion == AnimalMotion::Chase && _prevMotion != AnimalMotion::Chase)
    eng::Audio::Shared().Play("buzz", 0.4f);  // a bark
  _isChasingPrev = _isChasing;
  _isChasing = _motion == AnimalMotion::Chase;
  // Stored after the tests above, which need the motion of the step before.
  _prevMotion = _motion;
  if (_motion == AnimalMotion::Chase)
    transform().SetPosition(transform().position() +
                            transform().forward() * speed * eng::Time::FIXED_DELTA_TIME);
}

void Animal::OnCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) OnContact(*c.gameObject);
}

void Animal::OnContact(eng::GameObject& other) {
  if (_isDead) return;
  switch (KindOfContact(other)) {
    case ContactKind::Burn:
    case ContactKind::Bullet:
      BurnRenderers(_renderer, _firedColor, _firedEmissionColor);
      Die();
      return;
    case ContactKind::Needle:
    case ContactKind::Saw:
      if (_bloodEff) _bloodEff->Play();
      Die();
      return;
    default:
      break;
  }
  // KindOfContact has no kind for the character or a gunman, so they are told by tag.
  if (other.CompareTag("Player") || other.CompareTag("Agent")) {
    _motion = AnimalMotion::Biting;
    _isBiting = true;
  }
}

void Animal::Die() {
  if (_isDead) return;
  dying_.Start(modelTransform.Get(), _deadPosition, _deadRotation, dyingSpeed);
  _motion = AnimalMotion::Dead;
  // Replaces the run or bite clip while the model falls over.
  if (_animator) _animator->Play("Idle");
  if (_mainCollider) _mainCollider->gameObject().layer = FixedLayers::OUT_OF_PLAY;
  gameObject().layer = FixedLayers::OUT_OF_PLAY;
  _isDead = true;
  sighting_ = false;
  eng::Audio::Shared().Play("squeak", 0.5f);
}

}  // namespace mischief::cuttheboard
