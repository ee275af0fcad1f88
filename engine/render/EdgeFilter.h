#pragma once
#include <epoxy/gl.h>

#include <string>

namespace eng {

// Smooths the jagged silhouettes of the finished 3D picture in the window, before the UI goes
// on top: the picture is copied aside and drawn back through a filter that finds the edges by
// contrast in brightness, works out their direction from the neighbours and blends along it
// (flat areas are left as they are after five plain fetches). The cheap stand-in for multisampling,
// which a software rasteriser pays for on every pixel. Make, use and release it with the GL
// context current.
class EdgeFilter {
 public:
  EdgeFilter() = default;
  ~EdgeFilter();
  EdgeFilter(const EdgeFilter&) = delete;
  EdgeFilter& operator=(const EdgeFilter&) = delete;

  bool Init(bool desktop, std::string* error);
  void Release();
  bool ready() const { return program_ != 0; }

  // Filters the window's picture of `width` x `height` pixels in place. Leaves blending and the
  // depth test off and the window's framebuffer bound.
  void Apply(int width, int height);
  // Draws `texture` (a picture of `width` x `height` texels) filtered into the bound
  // framebuffer at the same size. Leaves blending and the depth test off.
  void Draw(GLuint texture, int width, int height);

 private:
  GLuint program_ = 0, texture_ = 0, fbo_ = 0, vao_ = 0;
  GLint texLoc_ = -1, texelLoc_ = -1;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
