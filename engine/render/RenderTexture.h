#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

namespace eng {

// An off-window colour (+ optional depth) target. Cameras draw into it through
// Camera::targetTexture; its colour is a GPU-only Texture that materials can sample. The GL
// objects are made by the renderer on first use.
class RenderTexture : public CameraTarget {
 public:
  RenderTexture(int width, int height, bool depth = true);
  static std::shared_ptr<RenderTexture> Create(int width, int height, bool depth = true) {
    return std::make_shared<RenderTexture>(width, height, depth);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool hasDepth() const { return depth_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Keeps the depth in a texture that materials can sample (made on first call; needs depth).
  const std::shared_ptr<Texture>& RequestDepthTexture();
  const std::shared_ptr<Texture>& depthTexture() const { return depthTexture_; }

 private:
  int width_, height_;
  bool depth_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Texture> depthTexture_;
};

}  // namespace eng
