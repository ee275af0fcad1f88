#include "engine/render/EdgeFilter.h"

#include "engine/render/ShaderLink.h"
#include "engine/render/ShaderSources.h"

namespace eng {

namespace {
// Brightness contrast in a pixel's neighbourhood marks an edge; the direction across it comes
// from the four diagonal neighbours (each a bilinear average of a 2x2 block), and the pixel is
// blended with samples along the edge, up to four pixels away. A blend that would step outside
// the neighbourhood's range (a thin line, a corner) keeps the shorter one.
const char* const EDGE_FILTER_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 centre = texture(uMainTex, vUv);
  float lM = Luma(centre.rgb);
  float lNW = Luma(texture(uMainTex, vUv + uTexel * vec2(-0.5, 0.5)).rgb);
  float lNE = Luma(texture(uMainTex, vUv + uTexel * vec2(0.5, 0.5)).rgb);
  float lSW = Luma(texture(uMainTex, vUv + uTexel * vec2(-0.5, -0.5)).rgb);
  float lSE = Luma(texture(uMainTex, vUv + uTexel * vec2(0.5, -0.5)).rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.04, lMax * 0.12)) {
    fragColor = centre;
    return;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-4.0), vec2(4.0)) * uTexel;
  vec3 nearPair = 0.5 * (texture(uMainTex, vUv - dir * (1.0 / 6.0)).rgb +
                         texture(uMainTex, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 farPair = nearPair * 0.5 + 0.25 * (texture(uMainTex, vUv - dir * 0.5).rgb +
                                          texture(uMainTex, vUv + dir * 0.5).rgb);
  float lFar = Luma(farPair);
  fragColor = vec4((lFar < lMin || lFar > lMax) ? nearPair : farPair, centre.a);
}
)";
}  // namespace

EdgeFilter::~EdgeFilter() {
  Release();
}

bool EdgeFilter::Init(bool desktop, std::string* error) {
  if (program_) return true;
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
  if (texture_) glDeleteTextures(1, &texture_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  texture_ = vao_ = program_ = 0;
  width_ = height_ = 0;
}

void EdgeFilter::Apply(int width, int height) {
  if (!program_ || width <= 0 || height <= 0) return;
  glActiveTexture(GL_TEXTURE0);
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (width != width_ || height != height_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(program_);
  glUniform2f(texelLoc_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace eng
