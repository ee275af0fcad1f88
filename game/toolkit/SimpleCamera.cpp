/*
 * Awake saves the starting world pose, and the move methods start tweens toward a given pose or
 * back to that one. They return at once, while the tweens run on. The orthographic size is tweened
 * separately and is not part of the saved pose, so MoveToOriginal leaves it as it is.
 */
#include "game/toolkit/SimpleCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mischief {

void SimpleCamera::Awake() {
  originalPos = transform().position();
  originalRot = transform().eulerAngles();
  cam = eng::Ref<eng::Camera>(gameObject().GetComponent<eng::Camera>());
}

void SimpleCamera::MoveTo(const eng::Vec3& position, const eng::Vec3& rotation, float duration) {
  eng::Tweens::Move(transform(), position, duration);
  eng::Tweens::Rotate(transform(), rotation, duration);
}

void SimpleCamera::MoveTo(const eng::Vec3& position, float duration) {
  eng::Tweens::Move(transform(), position, duration);
}

void SimpleCamera::ChangeSize(float size, float duration) {
  eng::Camera* c = cam.Get();
  // Without a Camera on this object there is no size to change, so the call does nothing.
  if (!c) return;
  eng::Ref<eng::Camera> ref(c);
  // The tween outlives this call, so its callbacks hold a checked reference rather than the raw
  // pointer.
  eng::Tween::To([ref] { return ref ? ref->orthographicSize : 0.0f; },
                 [ref](float v) {
                   if (ref) ref->orthographicSize = v;
                 },
                 size, duration)
      .SetTarget(*c);
}

void SimpleCamera::LookAt(const eng::Vec3& point, float offset) {
  // Only the position changes; the point ends up centred because the camera backs off along its
  // current view direction. With forward (0, 0, 1) and offset 10, the point (0, 0, 0) puts the
  // camera at (0, 0, -10).
  transform().SetPosition(point - offset * transform().forward());
}

// The forward axis is read once, here, so a turn made during the move does not alter the
// destination.
void SimpleCamera::LookAtSlow(const eng::Vec3& point, float offset, float duration) {
  eng::Tweens::Move(transform(), point - offset * transform().forward(), duration);
}

void SimpleCamera::MoveToOriginal(float duration) {
  MoveTo(originalPos, originalRot, duration);
}

}  // namespace mischief
