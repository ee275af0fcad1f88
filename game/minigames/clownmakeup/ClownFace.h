#pragma once
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/content/FaceEyes.h"
#include "game/content/HeadPaintLayer.h"

namespace mischief::clownmakeup {

// The sleeping victim's face: the paint layer on its head (layer "Player"), the probe board in
// front of it (layer "Board", the face's cells by texture coordinate), its eyes and the head
// bone a nose sticks to.
class ClownFace : public eng::Component {
 public:
  static constexpr float EYE_GAIN = 7.0f;  // the eyes follow the brush's offset, not normalised

  eng::Ref<eng::MeshRenderer> meshRenderer;
  eng::Ref<eng::MeshCollider> faceCollider;
  eng::Ref<eng::Transform> headBone;
  eng::Ref<HeadPaintLayer> paint;
  eng::Ref<FaceEyes> eyes;
  eng::Vec3 originalScale{1.0f};

  void UpdateCollider();
  void SetEyeMovement(const eng::Vec3& point);
  void CloseEye();
  void OpenEye();
  void StickToTheHead(eng::GameObject& object);

 protected:
  void Awake() override;
};

}  // namespace mischief::clownmakeup
