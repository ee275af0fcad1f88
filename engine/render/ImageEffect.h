#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer;

// Post-processing of what one camera draws. While any enabled effect names a camera, the
// renderer draws that camera into an off-screen image first and hands it to the effects in
// creation order; each draws its result into `destination` (usually with Renderer::Blit), and
// the last destination is where the camera would have drawn. Effects draw over the whole
// destination, so they suit full-viewport cameras.
class ImageEffect : public Component {
 public:
  // The depth is kept in source->depthTexture() for effects that ask for it.
  bool needsDepthTexture = false;

  // The camera this effect post-processes: by default the one on its own object.
  virtual Camera* EffectCamera() const;
  virtual void OnRenderImage(Renderer& renderer, Camera& camera,
                             const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) = 0;
};

}  // namespace eng
