/*
 * Keeps two images of one size: colour with depth for the scene, and colour alone for its smoothed
 * copy. Prepare must succeed before anything is drawn into framebuffer(), and Present then carries
 * the picture to the window. A failed Prepare frees everything, so a nonzero fbo_ stands for a
 * complete set.
 */
#include "engine/render/ScaledScene.h"

#include "engine/render/EdgeFilter.h"

namespace eng {

namespace {
GLuint ColourTexture(int width, int height) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // These images have no mipmaps, and the default minifying filter would ask for them and leave
  // the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}
}  // namespace

ScaledScene::~ScaledScene() {
  Release();
}

bool ScaledScene::Prepare(int width, int height, GLenum depthFormat, GLenum depthAttachment) {
  if (fbo_ && width == width_ && height == height_ && depthFormat == depthFormat_) return true;
  Release();
  colour_ = ColourTexture(width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  filtered_ = ColourTexture(width, height);
  glGenFramebuffers(1, &filteredFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, filteredFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filtered_, 0);
  complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // The window is bound again on return, so the caller has to bind framebuffer() itself before
  // drawing the scene.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
  depthFormat_ = depthFormat;
  // Also clears the size and format stored just above, so the next call tries again.
  if (!complete) Release();
  return complete;
}

void ScaledScene::Release() {
  for (GLuint* f : {&fbo_, &filteredFbo_})
    if (*f) glDeleteFramebuffers(1, f);
  for (GLuint* t : {&colour_, &filtered_})
    if (*t) glDeleteTextures(1, t);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = filteredFbo_ = colour_ = filtered_ = depth_ = 0;
  width_ = height_ = 0;
  depthFormat_ = 0;
}

void ScaledScene::Present(EdgeFilter* filter, int windowWidth, int windowHeight) {
  if (!fbo_) return;
  GLuint source = fbo_;
  if (filter && filter->ready()) {
    // Smoothing needs a second image, because a texture may not be read while it is also being
    // drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, filteredFbo_);
    filter->Draw(colour_, width_, height_);
    source = filteredFbo_;
  }
  // Blits obey the scissor rectangle too, so one left on would cut the picture. The test stays off
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace eng
