/*
 * Runs a ball's two states, frozen and falling. Start finds the body and renderer and applies the
 * default state; after that, SetActivated and the collision handler switch it, and Apply carries
 * the state over to physics and material. While active, the ball publishes its position from
 * FixedUpdate for subscribers.
 */
#include "game/minigames/bubbleballs/MainBall.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/GameObject.h"

namespace mischief::bubbleballs {

void MainBall::Start() {
  if (!_rb) _rb = gameObject().GetComponent<eng::Rigidbody>();
  _prevPos = transform().position();
  _InitActiveState();
  if (_isActivated) _ballPosition.OnNext(_prevPos);
}

void MainBall::_InitActiveState() {
  if (!_renderer) _renderer = gameObject().GetComponentInChildren<eng::MeshRenderer>(true);
  // The material worn at the start is remembered as the active one, so a ball that was greyed can
  // get it back.
  if (_renderer && !_activeMaterial) _activeMaterial = _renderer->sharedMaterial();
  _isActivated = _defaultActiveState;
  initialised_ = true;
  Apply();
}

void MainBall::Apply() {
  if (!initialised_) return;  // the state is set once the ball starts
  if (_rb) _rb->SetKinematic(!_isActivated);
  if (!_renderer) return;
  if (_isActivated && _activeMaterial) _renderer->SetSharedMaterial(_activeMaterial);
  if (!_isActivated && _deactiveMaterial) _renderer->SetSharedMaterial(_deactiveMaterial);
}

void MainBall::SetActivated(bool active) {
  if (_isActivated == active) return;
  _isActivated = active;
  Apply();
}

void MainBall::SetDeactiveMaterial(std::shared_ptr<eng::Material> material) {
  _deactiveMaterial = std::move(material);
  Apply();
}

// A counted ball may leave the board's plane and tumble in the tub.
void MainBall::SetAlreadyCounted() {
  if (_isAlreadyCounted) return;
  _isAlreadyCounted = true;
  if (_rb) _rb->SetConstraints(eng::RigidbodyConstraints::NONE);
}

void MainBall::FixedUpdate() {
  if (!_isActivated) return;
  const eng::Vec3 p = transform().position();
  // _prevPos is the last reported position, not the last step's, so slow movement adds up until it
  // passes the threshold.
  if (glm::length(p - _prevPos) <= REPORT_DISTANCE) return;
  _prevPos = p;
  _ballPosition.OnNext(p);
}

void MainBall::OnCollisionEnter(const eng::Collision& collision) {
  if (_rb && _isActivated && !collision.contacts.empty()) {
    const eng::Vec3 n = collision.contacts.front().normal;
    const eng::Vec3 v = _rb->velocity();
    // Mirrors the velocity about the contact normal, then damps it: falling at (0, -5, 0) onto a
    // normal of (0, 1, 0) mirrors to (0, 5, 0) and leaves at (0, 3, 0).
    lastVelocity = (v - 2.0f * glm::dot(n, v) * n) * BOUNCE_KEEP;
    _rb->SetVelocity(lastVelocity);
  }
  if (_isActivated || !collision.gameObject) return;
  const MainBall* other = collision.gameObject->GetComponent<MainBall>();
  if (!other || !other->IsActivated()) return;
  SetActivated(true);
  if (activateEffect) activateEffect->Play();
}

}  // namespace mischief::bubbleballs
