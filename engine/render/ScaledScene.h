#pragma once
#include <epoxy/gl.h>

namespace eng {

class EdgeFilter;

// The window's 3D picture drawn at less than the window's size: an image of colour (a texture)
// and depth that the window's cameras draw into in place of the window, then scaled up into the
// window (smoothed by the edge filter first, at the small size, when it is on) before the UI
// goes on at full size. A software rasteriser's cost follows the pixels it shades, so this is
// the one saving that holds for every scene. Make, use and release it with the GL context
// current.
class ScaledScene {
 public:
  ScaledScene() = default;
  ~ScaledScene();
  ScaledScene(const ScaledScene&) = delete;
  ScaledScene& operator=(const ScaledScene&) = delete;

  // Has the images ready for a picture of `width` x `height` with depth of `depthFormat`
  // (attached at `depthAttachment`), remade when the size or format changed. False when the
  // driver will not draw into them.
  bool Prepare(int width, int height, GLenum depthFormat, GLenum depthAttachment);
  void Release();

  GLuint framebuffer() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Scales the picture up into the window (framebuffer 0) of `windowWidth` x `windowHeight`,
  // through `filter` when one is given. Leaves the window bound.
  void Present(EdgeFilter* filter, int windowWidth, int windowHeight);

 private:
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  GLuint filteredFbo_ = 0, filtered_ = 0;  // the smoothed picture, same size
  GLenum depthFormat_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
