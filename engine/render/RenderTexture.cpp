#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

RenderTexture::RenderTexture(int width, int height, bool depth)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      // The CPU copy is a 1x1 stand-in: the pixels live on the GPU.
      texture_(Texture::Create(1, 1)) {
  texture_->gpuOnly = true;
  texture_->ClearDirty();
}

const std::shared_ptr<Texture>& RenderTexture::RequestDepthTexture() {
  if (!depthTexture_) {
    depth_ = true;
    depthTexture_ = Texture::Create(1, 1);
    depthTexture_->gpuOnly = true;
    depthTexture_->linearFilter = false;  // depth cannot be filtered on GL ES 3.0
    depthTexture_->ClearDirty();
  }
  return depthTexture_;
}

}  // namespace eng
