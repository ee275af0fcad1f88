#pragma once
#include <array>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/content/FaceEyes.h"
#include "game/content/HeadPaintLayer.h"

namespace mischief::facepaint {

// A sleeping victim's face: the paint layer on its head, its eyes (for the sequences) and the
// head bone things can be stuck to.
class FacePaintVictim : public eng::Component {
 public:
  eng::Ref<eng::MeshRenderer> meshRenderer;  // the face's features
  eng::Ref<eng::MeshCollider> faceCollider;
  eng::Ref<eng::Transform> headBone;
  eng::Ref<HeadPaintLayer> paint;
  eng::Ref<FaceEyes> eyes;
  eng::Vec3 originalScale{1.0f};

  // The collider takes the face as its shapes have it now (shut eyes and all).
  void UpdateCollider();
  void SetEyeMovement(const eng::Vec3& point);
  void CloseEye();
  void OpenEye();
  void StickToTheHead(eng::GameObject& object);

 protected:
  void Awake() override;
};

}  // namespace mischief::facepaint
