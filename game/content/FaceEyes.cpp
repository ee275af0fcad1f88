/*
 * Drives a character's gaze and eyelids through blend shape weights on its face mesh. AddTo
 * attaches the component and looks up the shape ids; the gaze methods turn a world point into a
 * direction in the root's frame, which LookAlong splits over four shapes. Lid changes share
 * lidTween_, and each starts by killing the one in progress, so two never write the lids at once.
 * Update counts down to automatic blinks.
 */
#include "game/content/FaceEyes.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/content/CharacterBuilder.h"

namespace mischief {

FaceEyes& FaceEyes::AddTo(const Character& character) {
  FaceEyes& eyes = character.root->AddComponent<FaceEyes>();
  eyes.faceMesh = character.face;
  if (character.face) {
    // The eye line is a little above the head's middle, where the face mesh is centred.
    const eng::Vec3 local =
        character.root->transform().InverseTransformPoint(character.face->transform().position());
    eyes.eyePosY = local.y;
  }
  // The mesh is assigned only after AddComponent, so an Awake run inside that call would have
  // found no shapes; hence this second lookup.
  eyes.FindShapes();
  return eyes;
}

void FaceEyes::Awake() {
  FindShapes();
}

void FaceEyes::FindShapes() {
  const eng::MeshRenderer* r = faceMesh.Get();
  // Without a suitable mesh the ids keep their earlier values.
  if (!r || !r->mesh || r->mesh->blendShapes.size() < 4) return;
  const eng::Mesh& m = *r->mesh;
  lookUpId = m.BlendShapeIndex("look up");
  lookDownId = m.BlendShapeIndex("look down");
  lookLeftId = m.BlendShapeIndex("look left");
  lookRightId = m.BlendShapeIndex("look right");
  blinkIds = {m.BlendShapeIndex("EYERdown BLINK"), m.BlendShapeIndex("EYELdown BLINK"),
              m.BlendShapeIndex("EYERup BLINK"), m.BlendShapeIndex("EYELup BLINK")};
}

eng::Vec3 FaceEyes::EyePoint() const {
  const eng::Transform& t = transform();
  return t.position() + eyePosY * (t.rotation() * eng::VEC3_UP);
}

void FaceEyes::SetEyeMovement(const eng::Vec3& point) {
  eng::Vec3 v = point - EyePoint();
  const float len = glm::length(v);
  // A point at the eyes themselves has no direction; the zero vector centres the gaze instead of
  // dividing by zero.
  v = len < 1e-5f ? eng::Vec3(0.0f) : v / len;
  LookAlong(glm::inverse(transform().rotation()) * v);
}

// Skips normalising, so distance counts: with gain 2, a point 0.3 to the right gives 0.6 of the
// full weight, and 0.5 or more gives all of it.
void FaceEyes::SetEyeMovementScaled(const eng::Vec3& point, float gain) {
  LookAlong(glm::inverse(transform().rotation()) * (gain * (point - EyePoint())));
}

// Opposite shapes get the same component with opposite signs, and the clamp zeroes the negative
// one. An x of 0.6 sets right to 0.6 of FULL and left to 0, which also clears an earlier glance
// left. Depth (z) is ignored.
void FaceEyes::LookAlong(const eng::Vec3& v) {
  eng::MeshRenderer* r = faceMesh.Get();
  if (!r) return;
  auto set = [r](int id, float w) {
    if (id >= 0) r->SetBlendShapeWeight(id, FULL * std::clamp(w, 0.0f, 1.0f));
  };
  set(lookUpId, v.y);
  set(lookDownId, -v.y);
  set(lookRightId, v.x);
  set(lookLeftId, -v.x);
}

void FaceEyes::SetLids(float weight) {
  // A tween left running would overwrite this weight on its next step.
  lidTween_.Kill();
  lids_ = weight;
  if (eng::MeshRenderer* r = faceMesh.Get())
    for (int id : blinkIds)
      if (id >= 0) r->SetBlendShapeWeight(id, weight);
}

void FaceEyes::TweenLids(float from, float to, float seconds, float delay) {
  lidTween_.Kill();
  eng::Ref<FaceEyes> self(this);
  lidTween_ = eng::Tween::Value(from, to, seconds,
                                [self](float w) {
                                  // The component and the face can each be gone by the time a step
                                  // runs, so both handles are checked.
                                  if (FaceEyes* e = self.Get()) {
                                    e->lids_ = w;
                                    if (eng::MeshRenderer* r = e->faceMesh.Get())
                                      for (int id : e->blinkIds)
                                        if (id >= 0) r->SetBlendShapeWeight(id, w);
                                  }
                                })
                  .SetEase(eng::Ease::Linear)
                  .SetDelay(delay)
                  .SetLink(*this);
}

void FaceEyes::CloseEye() {
  TweenLids(0.0f, FULL, CLOSE_SECONDS);
}

void FaceEyes::OpenEye() {
  TweenLids(FULL, 0.0f, OPEN_SECONDS);
}

void FaceEyes::Blink() {
  // Shut, held, then open: one sequence so a later call replaces the whole blink.
  lidTween_.Kill();
  eng::Ref<FaceEyes> self(this);
  auto write = [self](float w) {
    if (FaceEyes* e = self.Get()) {
      e->lids_ = w;
      if (eng::MeshRenderer* r = e->faceMesh.Get())
        for (int id : e->blinkIds)
          if (id >= 0) r->SetBlendShapeWeight(id, w);
    }
  };
  lidTween_ =
      eng::Sequence::Create()
          .Append(eng::Tween::Value(0.0f, FULL, CLOSE_SECONDS, write).SetEase(eng::Ease::Linear))
          .AppendInterval(BLINK_HOLD)
          .Append(eng::Tween::Value(FULL, 0.0f, OPEN_SECONDS, write).SetEase(eng::Ease::Linear))
          .SetLink(*this);
}

void FaceEyes::Update() {
  // Switching blinking off pauses the countdown without resetting it.
  if (!autoBlink || isEnd) return;
  blinkCoolDown -= world().clock.DeltaTime();
  if (blinkCoolDown >= 0.0f) return;
  blinkCoolDown = eng::Random::Global().Range(BLINK_MIN, BLINK_MAX);
  // A blink ends with the lids open, even if CloseEye had shut them; turn autoBlink off to keep
  // them closed.
  Blink();
}

}  // namespace mischief
