#pragma once
#include <memory>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"

namespace mischief {

// Fog that lies low over a scene: each image of `camera` is drawn through `material` (shader
// eng::Shaders::HEIGHT_FOG) with the camera's depth, so the fog follows world height rather than
// distance alone. Without a material the image passes unchanged.
class PostProcessHeightFog : public eng::ImageEffect {
 public:
  eng::Ref<eng::Camera> camera;  // the one on this object when left empty
  std::shared_ptr<eng::Material> material;

  eng::Camera* EffectCamera() const override;
  void OnRenderImage(eng::Renderer& renderer, eng::Camera& cam,
                     const std::shared_ptr<eng::RenderTexture>& source,
                     const std::shared_ptr<eng::RenderTexture>& destination) override;

 protected:
  void Start() override;
};

}  // namespace mischief
