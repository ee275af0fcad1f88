#include "game/minigames/facepaint/FacePaintVictim.h"

namespace mischief::facepaint {

void FacePaintVictim::Awake() {
  originalScale = transform().localScale();
}

void FacePaintVictim::UpdateCollider() {
  // The collider is baked in the mesh's own space and scales with the object, so unlike a
  // skinned bake the face's scale need not be set to 1 around it.
  if (HeadPaintLayer* p = paint.Get()) p->UpdateCollider();
}

void FacePaintVictim::SetEyeMovement(const eng::Vec3& point) {
  if (eyes) eyes->SetEyeMovement(point);
}

void FacePaintVictim::CloseEye() {
  if (eyes) eyes->CloseEye();
}

void FacePaintVictim::OpenEye() {
  if (eyes) eyes->OpenEye();
}

void FacePaintVictim::StickToTheHead(eng::GameObject& object) {
  if (headBone) object.transform().SetParent(headBone.Get(), true);
}

}  // namespace mischief::facepaint
