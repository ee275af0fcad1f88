/*
 * Drives one animal's animation, contact reports and end. Contacts and the end of a jump go out
 * through subjects, so the listeners decide what they mean. Death and shrinking run as coroutines
 * over several frames, and _isDead lets death start only once.
 */
#include "game/minigames/exitfromroom/Animal.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::exitfromroom {

// Transforms all eight corners because a rotated box can have its z extremes at any of them.
// Without a mesh the result is 0.
float HalfDepthOfBounds(const eng::MeshRenderer& r) {
  if (!r.mesh) return 0.0f;
  const eng::Bounds& b = r.mesh->bounds();
  const eng::Transform& t = r.transform();
  float lo = 1e30f, hi = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const eng::Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                           i & 4 ? b.max.z : b.min.z);
    const float z = t.TransformPoint(corner).z;
    lo = std::min(lo, z);
    hi = std::max(hi, z);
  }
  return (hi - lo) * 0.5f;
}

void Animal::Start() {
  if (_renderer) _size = SIZE_FACTOR * HalfDepthOfBounds(*_renderer) / _drawnScale;
}

void Animal::Play(const char* state) {
  if (_animator) _animator->Play(state);
}

void Animal::Run() {
  Play("Run");
}

// The target is taken at the animal's own height so that it turns without tilting; at the same
// spot there is no direction to face, so it keeps its rotation.
void Animal::Sad(const eng::Transform& target) {
  Play("Miserable");
  eng::Vec3 at = target.position();
  at.y = transform().position().y;
  if (glm::length(at - transform().position()) > 1e-5f) transform().LookAt(at);
}

void Animal::Happy() {
  transform().SetRotation(eng::LookRotation(eng::Vec3(0, 0, -1)));
  if (_animator) {
    _animator->Play("Dance", 0.0f);
    _animator->speed = 1.0f;
  }
}

void Animal::ChangeRunSpeed(float speed) {
  if (_animator) _animator->speed = speed;
}

void Animal::Jump() {
  if (!_animator) return;
  _animator->speed = 1.0f;
  _animator->Play("Jump");
  // The zero-length update makes the animator enter Jump, so that the length read next is Jump's.
  // A 0.5 s clip reports its end after 1 s.
  _animator->Update(0.0f);
  const float length = _animator->GetCurrentStateInfo().length;
  Invoke(length * 2.0f, [this] { OnEndJump.OnNext(); });
}

void Animal::MakeKinematic() {
  if (rigidbody) {
    rigidbody->SetVelocity(eng::Vec3(0.0f));
    rigidbody->SetKinematic(true);
  }
}

void Animal::OnTriggerEnter(eng::Collider& other) {
  OnTriggerEnt.OnNext(&other);
}

void Animal::OnCollisionEnter(const eng::Collision& c) {
  if (!_isDead && c.collider) OnTriggerEnt.OnNext(c.collider);
}

void Animal::DeathAnimal() {
  if (_isDead) return;
  _isDead = true;
  place = AnimalPlace::Out;
  StartCoroutine(DeathSequence());
}

// Contacts end first, then everything moves relative to the saved pose p and r, so frame steps add
// up no error.
eng::Coroutine Animal::DeathSequence() {
  eng::Transform& t = transform();
  const eng::Vec3 p = t.position();
  const eng::Quat r = t.rotation();
  Play("Idle");
  if (_collider) eng::Destroy(*_collider);
  if (rigidbody) eng::Destroy(*rigidbody);
  // Shake sideways between p.x and p.x + 0.01.
  float time = 0.0f;
  while (time < 0.5f) {
    const float a = 15.0f * time;
    t.SetPosition(p + eng::Vec3(0.01f * std::abs(a - 2.0f * std::floor(a / 2.0f) - 1.0f), 0, 0));
    co_await eng::NextFrame();
    time += eng::Time::DeltaTime();
  }
  // Tip over about its own forward axis.
  time = 0.0f;
  const eng::Vec3 axis(0, 0, 1);
  while (time < 1.0f) {
    t.SetRotation(r * eng::AngleAxis(90.0f * time, axis));
    t.SetPosition(p + eng::Vec3(0, 0.05f * time, 0));
    co_await eng::NextFrame();
    // Time runs at double speed, so the 90 degree tip takes half a second.
    time += 2.0f * eng::Time::DeltaTime();
  }
  t.SetRotation(r * eng::AngleAxis(90.0f, axis));
  co_await eng::Wait(1.0f);
  eng::Destroy(*this);  // the lying body stays in the room
}

void Animal::BecomeSmaller() {
  StartCoroutine(Smaller());
}

eng::Coroutine Animal::Smaller() {
  const eng::Vec3 s = transform().localScale();
  float step = 0.0f;
  while (step < 0.4f) {
    transform().SetLocalScale((1.0f - step) * s);
    co_await eng::NextFrame();
    step += eng::Time::DeltaTime();
  }
  // The last frame can stop short of or pass 0.4, so the final scale is set exactly.
  transform().SetLocalScale(0.6f * s);
}

}  // namespace mischief::exitfromroom
