/*
 * Runs a one-pass smoothing shader over a finished picture. Init must succeed first, as Apply and
 * Draw return at once without a program. Apply copies the window into a texture of its own, made
 * or resized on demand, and hands it to Draw, which writes the filtered result to the bound
 * framebuffer. Draw can also be called alone with another texture and then needs none of Apply's
 * objects.
 */
#include "engine/render/EdgeFilter.h"

#include "engine/render/ShaderLink.h"
#include "engine/render/ShaderSources.h"

namespace eng {

namespace {
// Brightness contrast with the four neighbours marks an edge; the pixel is then blended with
// samples along the edge (across the gradient), up to four pixels away. A blend that would step
// outside the neighbourhood's range (a thin line, a corner) keeps the shorter one.
const char* const EDGE_FILTER_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D uMainTex;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  // Flat areas cost five plain fetches; only edges pay for the filtered ones.
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 centre = texelFetch(uMainTex, p, 0);
  float lM = Luma(centre.rgb);
  float lN = Luma(texelFetch(uMainTex, p + ivec2(0, 1), 0).rgb);
  float lS = Luma(texelFetch(uMainTex, p - ivec2(0, 1), 0).rgb);
  float lE = Luma(texelFetch(uMainTex, p + ivec2(1, 0), 0).rgb);
  float lW = Luma(texelFetch(uMainTex, p - ivec2(1, 0), 0).rgb);
  float lMin = min(lM, min(min(lN, lS), min(lE, lW)));
  float lMax = max(lM, max(max(lN, lS), max(lE, lW)));
  if (lMax - lMin < max(0.05, lMax * 0.125)) {
    fragColor = centre;
    return;
  }
  // Along the edge: across the brightness gradient, stretched by how much the edge leans.
  vec2 dir = vec2(-(lN - lS), lE - lW);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + max((lN + lS + lE + lW) * 0.03125, 0.0078));
  dir = clamp(dir * scale, vec2(-4.0), vec2(4.0)) * uTexel;
  vec2 uv = (vec2(p) + 0.5) * uTexel;
  vec3 nearPair = 0.5 * (texture(uMainTex, uv - dir * (1.0 / 6.0)).rgb +
                         texture(uMainTex, uv + dir * (1.0 / 6.0)).rgb);
  vec3 farPair = nearPair * 0.5 + 0.25 * (texture(uMainTex, uv - dir * 0.5).rgb +
                                          texture(uMainTex, uv + dir * 0.5).rgb);
  float lFar = Luma(farPair);
  fragColor = vec4((lFar < lMin || lFar > lMax) ? nearPair : farPair, centre.a);
}
)";
}  // namespace

EdgeFilter::~EdgeFilter() {
  // After an explicit Release all names are 0, so this does nothing; otherwise the context must
  // still be current here.
  Release();
}

bool EdgeFilter::Init(bool desktop, std::string* error) {
  if (program_) return true;
  // The shader treats a pixel as an edge when contrast reaches an eighth of the brightest sample,
  // but at least 0.05: 0.1 for a brightness of 0.8, 0.05 for 0.2.
  program_ = LinkProgram(ShaderSources::COPY_VERTEX, EDGE_FILTER_FRAGMENT, desktop, error);
  if (!program_) return false;
  texLoc_ = glGetUniformLocation(program_, "uMainTex");
  texelLoc_ = glGetUniformLocation(program_, "uTexel");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uFlipY"), 0);
  glUniform1i(texLoc_, 0);
  glGenVertexArrays(1, &vao_);
  return true;
}

void EdgeFilter::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  fbo_ = texture_ = vao_ = program_ = 0;
  width_ = height_ = 0;
}

void EdgeFilter::Apply(int width, int height) {
  if (!program_ || width <= 0 || height <= 0) return;
  glActiveTexture(GL_TEXTURE0);
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Storage and framebuffer are set up again only when the size changes; the first call gets here
  // because both sizes start at 0.
  if (width != width_ || height != height_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    width_ = width;
    height_ = height;
  }
  // A blit is the driver's fast copy (a texture copy from the window is a slow path on a
  // software rasteriser).
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // The window's framebuffer cannot be sampled as a texture, so the shader reads this copy.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Draw writes to whatever is bound, so the window must be bound again first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Draw(texture_, width, height);
}

void EdgeFilter::Draw(GLuint texture, int width, int height) {
  if (!program_ || width <= 0 || height <= 0) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The shader fetches texels by gl_FragCoord, so the picture must start at the origin, one texel
  // to a pixel.
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(program_);
  glUniform2f(texelLoc_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glBindVertexArray(vao_);
  // The vertex array has no attributes; the vertex shader makes the three corners by itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The depth mask also governs glClear, so leaving it off would keep a later depth clear from
  // working.
  glDepthMask(GL_TRUE);
}

}  // namespace eng
