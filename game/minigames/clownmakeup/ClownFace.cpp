#include "game/minigames/clownmakeup/ClownFace.h"

namespace mischief::clownmakeup {

void ClownFace::Awake() {
  originalScale = transform().localScale();
}

void ClownFace::UpdateCollider() {
  // The baked collider lives in the mesh's own space and scales with the object, so the face's
  // scale need not be set to 1 around the bake.
  if (HeadPaintLayer* p = paint.Get()) p->UpdateCollider();
}

void ClownFace::SetEyeMovement(const eng::Vec3& point) {
  if (eyes) eyes->SetEyeMovementScaled(point, EYE_GAIN);
}

void ClownFace::CloseEye() {
  if (eyes) eyes->CloseEye();
}

void ClownFace::OpenEye() {
  if (eyes) eyes->OpenEye();
}

void ClownFace::StickToTheHead(eng::GameObject& object) {
  if (headBone) object.transform().SetParent(headBone.Get(), true);
}

}  // namespace mischief::clownmakeup
