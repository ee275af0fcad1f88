#include "game/toolkit/PostProcessHeightFog.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace mischief {

eng::Camera* PostProcessHeightFog::EffectCamera() const {
  return camera ? camera.Get() : eng::ImageEffect::EffectCamera();
}

void PostProcessHeightFog::Start() {
  if (!camera) camera = eng::Ref<eng::Camera>(eng::ImageEffect::EffectCamera());
  // The fog needs each pixel's distance: ask for the camera's depth.
  needsDepthTexture = true;
}

void PostProcessHeightFog::OnRenderImage(eng::Renderer& renderer, eng::Camera& cam,
                                         const std::shared_ptr<eng::RenderTexture>& source,
                                         const std::shared_ptr<eng::RenderTexture>& destination) {
  if (!material) {
    renderer.Blit(source->texture(), destination);
    return;
  }
  // The projection as drawn (GL conventions), so clip space maps back to the world.
  material->SetMatrix("_Matrix_Inv_VP", glm::inverse(cam.ProjectionMatrix() * cam.ViewMatrix()));
  material->SetTexture("_CameraDepthTexture", source->depthTexture());
  renderer.Blit(source->texture(), destination, material.get());
}

}  // namespace mischief
