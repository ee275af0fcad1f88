#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace eng {

// Shader names the renderer knows. Lit and Unlit sample _MainTex when one is set.
namespace Shaders {
inline constexpr const char* LIT = "Lit";
inline constexpr const char* UNLIT = "Unlit";
inline constexpr const char* VERTEX_COLOR = "VertexColor";  // unlit, colour from the mesh
inline constexpr const char* LIT_VERTEX_COLOR = "LitVertexColor";
inline constexpr const char* COPY = "Copy";  // full-screen copy: _MainTex * _Color
// Lit liquid filling its mesh up to a sloshing surface: "_FillAmount" (the level between
// "_FillEmpty", default 1, and "_FillFull", default 0.5), "_WobbleX" / "_WobbleZ" (surface slope
// along world x / z), "_Tint" (sides), "_TopColor" (surface), "_MainTex" blended in by
// "_TexAlpha" (default 1), "_FoamWidth" (foam band under the surface, fraction of the height).
inline constexpr const char* LIQUID = "Liquid";
// Full-screen fog by height, for Renderer::Blit: "_MainTex" (the image), "_CameraDepthTexture",
// "_Matrix_Inv_VP" (clip to world), "_FogColor" (its alpha scales the fog), "_FogHeight" (world
// y under which the fog is whole, default 0), "_FogFalloff" (the height over which it fades out
// above that, default 1), "_FogDensity" (per unit of distance, default 0.15), "_FogStart"
// (distance from the camera where it begins, default 0). Pixels with nothing drawn stay clear.
inline constexpr const char* HEIGHT_FOG = "HeightFog";
}  // namespace Shaders

// Render queues: opaque draws first, then transparent ones back to front.
namespace RenderQueue {
inline constexpr int GEOMETRY = 2000;
inline constexpr int ALPHA_TEST = 2450;
inline constexpr int TRANSPARENT = 3000;
}  // namespace RenderQueue

// A shader and its named values. Common names: "_Color" (base colour), "_EmissionColor" (with
// the "_EMISSION" keyword), "_MainTex", "_Cutoff" (alpha test), "_Glossiness".
class Material {
 public:
  explicit Material(std::string shaderName = Shaders::LIT);
  static std::shared_ptr<Material> Create(std::string shaderName = Shaders::LIT) {
    return std::make_shared<Material>(std::move(shaderName));
  }
  // A copy with its own property values (a per-renderer instance).
  std::shared_ptr<Material> Clone() const;

  std::string name;
  std::string shader;
  int renderQueue = RenderQueue::GEOMETRY;
  bool IsTransparent() const { return renderQueue >= 2500; }
  // Additive blending instead of alpha blending (transparent queue only).
  bool additive = false;
  bool doubleSided = false;

  void SetColor(std::string_view prop, const Color& c);
  Color GetColor(std::string_view prop) const;  // black with alpha 1 when unset, but _Color: white
  bool HasColor(std::string_view prop) const;
  void SetFloat(std::string_view prop, float v);
  float GetFloat(std::string_view prop, float fallback = 0.0f) const;
  bool HasFloat(std::string_view prop) const;
  void SetVector(std::string_view prop, const Vec4& v);
  Vec4 GetVector(std::string_view prop) const;
  void SetTexture(std::string_view prop, std::shared_ptr<Texture> tex);
  std::shared_ptr<Texture> GetTexture(std::string_view prop) const;
  void SetMatrix(std::string_view prop, const Mat4& m);
  Mat4 GetMatrix(std::string_view prop) const;  // identity when unset

  // The base colour and main texture under their usual names.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> tex) { SetTexture("_MainTex", std::move(tex)); }

  void EnableKeyword(std::string_view kw);
  void DisableKeyword(std::string_view kw);
  bool IsKeywordEnabled(std::string_view kw) const;

  // Bumped on every change; lets caches notice edits.
  uint64_t version() const { return version_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Mat4, std::less<>> matrices_;
  std::set<std::string, std::less<>> keywords_;
  uint64_t version_ = 1;
};

}  // namespace eng
