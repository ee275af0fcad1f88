/*
 * Keeps a material's values in one map per value type, so one name can hold a float and a colour
 * side by side. The getters go through a shared lookup that returns a default for an unset name
 * without inserting it. Setters and keyword changes raise the version counter; writes to the
 * public fields, such as renderQueue, do not.
 */
#include "engine/render/Material.h"

namespace eng {

namespace {
template <class M>
typename M::mapped_type Lookup(const M& map, std::string_view key,
                               typename M::mapped_type fallback) {
  // The maps compare with std::less<>, so find takes the string_view without building a string.
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Clone() const {
  // The copy shares its textures by pointer and starts again at version 1, so a version number
  // tells states apart only within one material.
  auto copy = std::make_shared<Material>(shader);
  copy->name = name + " (Instance)";
  copy->renderQueue = renderQueue;
  copy->additive = additive;
  copy->doubleSided = doubleSided;
  copy->colors_ = colors_;
  copy->floats_ = floats_;
  copy->vectors_ = vectors_;
  copy->textures_ = textures_;
  copy->matrices_ = matrices_;
  copy->keywords_ = keywords_;
  return copy;
}

void Material::SetColor(std::string_view prop, const Color& c) {
  colors_.insert_or_assign(std::string(prop), c);
  ++version_;
}
Color Material::GetColor(std::string_view prop) const {
  return Lookup(colors_, prop, prop == "_Color" ? Color(1.0f) : Color(0.0f, 0.0f, 0.0f, 1.0f));
}
bool Material::HasColor(std::string_view prop) const {
  return colors_.find(prop) != colors_.end();
}

void Material::SetFloat(std::string_view prop, float v) {
  floats_.insert_or_assign(std::string(prop), v);
  ++version_;
}
float Material::GetFloat(std::string_view prop, float fallback) const {
  return Lookup(floats_, prop, fallback);
}
bool Material::HasFloat(std::string_view prop) const {
  return floats_.find(prop) != floats_.end();
}

void Material::SetVector(std::string_view prop, const Vec4& v) {
  vectors_.insert_or_assign(std::string(prop), v);
  ++version_;
}
Vec4 Material::GetVector(std::string_view prop) const {
  return Lookup(vectors_, prop, Vec4(0.0f));
}

void Material::SetTexture(std::string_view prop, std::shared_ptr<Texture> tex) {
  textures_.insert_or_assign(std::string(prop), std::move(tex));
  ++version_;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view prop) const {
  return Lookup(textures_, prop, nullptr);
}

void Material::SetMatrix(std::string_view prop, const Mat4& m) {
  matrices_.insert_or_assign(std::string(prop), m);
  ++version_;
}
Mat4 Material::GetMatrix(std::string_view prop) const {
  return Lookup(matrices_, prop, Mat4(1.0f));
}

void Material::EnableKeyword(std::string_view kw) {
  keywords_.emplace(kw);
  ++version_;
}
void Material::DisableKeyword(std::string_view kw) {
  auto it = keywords_.find(kw);
  if (it != keywords_.end()) keywords_.erase(it);
  // Goes up even when the keyword was not set, so a version change does not prove that a value
  // changed.
  ++version_;
}
bool Material::IsKeywordEnabled(std::string_view kw) const {
  return keywords_.find(kw) != keywords_.end();
}

}  // namespace eng
