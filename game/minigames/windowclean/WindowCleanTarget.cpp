/*
 * Keeps the person pacing by a chain of tweens: the end of each leg starts the next one back.
 * Reveal breaks the chain, and panicking keeps a new leg from starting.
 */
#include "game/minigames/windowclean/WindowCleanTarget.h"

#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"

namespace mischief::windowclean {

void WindowCleanTarget::Start() {
  if (anim) anim->SetBool(CharacterParams::WALKING, true);
  WalkToPoint1();
}

void WindowCleanTarget::WalkToPoint1() {
  WalkTo(walkPoint1.Get(), walkPoint2.Get(), true);
}

void WindowCleanTarget::WalkToPoint2() {
  WalkTo(walkPoint2.Get(), walkPoint1.Get(), false);
}

void WindowCleanTarget::WalkTo(eng::Transform* to, eng::Transform* from, bool toFirst) {
  if (!to || !from || panicking) return;
  const eng::Vec3 dir = to->position() - from->position();
  eng::Tweens::RotateQuaternion(transform(), eng::LookRotation(dir), TURN_SECONDS);
  // The callback holds a Ref and tests it, as the component may be gone when the move ends.
  eng::Ref<WindowCleanTarget> self(this);
  eng::Tweens::Move(transform(), to->position(), speed)
      .SetEase(eng::Ease::InQuad)
      .OnComplete([self, toFirst] {
        if (!self) return;
        if (toFirst)
          self->WalkToPoint2();
        else
          self->WalkToPoint1();
      });
}

void WindowCleanTarget::Reveal() {
  // The tweens go first, or a running turn would overwrite the rotation that Panic sets.
  eng::Tweens::Kill(transform());
  Panic();
}

void WindowCleanTarget::Panic() {
  panicking = true;
  transform().SetRotation(eng::Euler(eng::Vec3(0.0f, 180.0f, 0.0f)));
  if (anim) {
    anim->SetBool(CharacterParams::WALKING, false);
    anim->SetTrigger(CharacterParams::SURPRISED);
  }
  // A face without this shape is left as it is.
  if (eng::MeshRenderer* f = face.Get(); f && f->mesh)
    if (const int id = f->mesh->BlendShapeIndex("Surprised"); id >= 0)
      f->SetBlendShapeWeight(id, 100.0f);
}

}  // namespace mischief::windowclean
