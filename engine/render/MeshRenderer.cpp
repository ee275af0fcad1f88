/*
 * Manages what a renderer draws: its material slots, its blend-shape weights and the mesh for the
 * current frame. Each slot has a flag in instanced_ telling whether its material is this
 * renderer's own copy, and the two lists must stay the same length. Animated properties are parsed
 * by name and end in the blend weights or in the first material. RenderMesh applies the weights
 * lazily, keeping the deformed copy until the weights, the source mesh or its version change.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace eng {

namespace {
constexpr std::string_view BLEND_PREFIX = "blendShape.";
constexpr std::string_view MATERIAL_PREFIX = "material.";

// "_Color.a" -> ("_Color", 3); no channel suffix -> -1.
int SplitChannel(std::string_view& prop) {
  // At least one character must stand before the dot. An unknown channel letter leaves the name
  // whole, so "_Tint.x" is later treated as a float of that full name.
  if (prop.size() > 2 && prop[prop.size() - 2] == '.') {
    const char c = prop.back();
    const int ch = c == 'r' ? 0 : c == 'g' ? 1 : c == 'b' ? 2 : c == 'a' ? 3 : -1;
    if (ch >= 0) prop.remove_suffix(2);
    return ch;
  }
  return -1;
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)) {
  SetSharedMaterial(mat ? std::move(mat) : Material::Create());
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    instanced_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    // Clearing the flag makes the next material() call clone again; left set, that call would hand
    // out the shared material for editing.
    instanced_[0] = false;
  }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> mats) {
  materials_ = std::move(mats);
  instanced_.assign(materials_.size(), false);
}

Material& MeshRenderer::material() {
  return material(0);
}

Material& MeshRenderer::material(size_t index) {
  if (materials_.size() <= index) {
    // Slots skipped over by the resize stay null until they are set or asked for.
    materials_.resize(index + 1);
    instanced_.resize(index + 1, false);
  }
  if (!instanced_[index]) {
    // The copy takes the shared material's place in the slot, so sharedMaterial() returns the copy
    // from then on.
    materials_[index] = materials_[index] ? materials_[index]->Clone() : Material::Create();
    instanced_[index] = true;
  }
  return *materials_[index];
}

bool MeshRenderer::HasMaterialInstance(size_t index) const {
  return index < instanced_.size() && instanced_[index];
}

int MeshRenderer::BlendShapeCount() const {
  return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) return;
  // The list grows only as far as the highest index set; weights past its end read as 0.
  if (weights_.size() <= static_cast<size_t>(index)) weights_.resize(index + 1, 0.0f);
  // An equal weight must not raise the flag, or an animation holding still would deform the mesh
  // again every frame.
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  weightsChanged_ = true;
}

bool MeshRenderer::SetBlendShapeWeight(std::string_view shapeName, float weight) {
  const int index = mesh ? mesh->BlendShapeIndex(shapeName) : -1;
  if (index < 0) return false;
  SetBlendShapeWeight(index, weight);
  return true;
}

const Mesh* MeshRenderer::RenderMesh(float screenSize) {
  if (!mesh) return nullptr;
  // The default size is infinite, which no finite limit covers, so callers that give no size get
  // the base mesh.
  const Mesh* source = &mesh->ForScreenSize(screenSize);
  // A variant without the base mesh's blend shapes cannot show the weights.
  if (source->blendShapes.size() != mesh->blendShapes.size()) source = mesh.get();
  bool any = false;
  for (float w : weights_) any = any || w != 0.0f;
  if (!any) return source;
  if (!deformed_ || weightsChanged_ || deformedFrom_ != source ||
      deformedVersion_ != source->version()) {
    // A change of weights alone reuses the copy and rewrites only its positions and normals. A
    // full copy is needed when the source is another mesh or has a new version, since its indices
    // or uvs may differ too.
    if (!deformed_ || deformedFrom_ != source || deformedVersion_ != source->version()) {
      deformed_ = std::make_unique<Mesh>(*source);
      deformed_->blendShapes.clear();  // the copy is drawn as is
      deformed_->SetLods({});
      deformed_->dynamic = true;
    }
    source->ApplyBlendShapes(weights_, *deformed_);
    deformedFrom_ = source;
    // This is the source's version; the copy gets its own new one from ApplyBlendShapes on each
    // deformation.
    deformedVersion_ = source->version();
    weightsChanged_ = false;
  }
  return deformed_.get();
}

bool MeshRenderer::SetAnimatedFloat(std::string_view property, float value) {
  if (property.starts_with(BLEND_PREFIX))
    return SetBlendShapeWeight(property.substr(BLEND_PREFIX.size()), value);
  if (property.starts_with(MATERIAL_PREFIX)) {
    std::string_view prop = property.substr(MATERIAL_PREFIX.size());
    const int ch = SplitChannel(prop);
    // Animating goes through the private copy, so other renderers sharing the material keep their
    // look.
    Material& m = material();
    if (ch >= 0) {
      // The colour is read first so that the other three channels survive: writing 0.5 to
      // "material._Color.a" while _Color is unset stores white with alpha 0.5.
      Color c = m.GetColor(prop);
      c[ch] = value;
      m.SetColor(prop, c);
    } else {
      m.SetFloat(prop, value);
    }
    return true;
  }
  return false;
}

bool MeshRenderer::GetAnimatedFloat(std::string_view property, float& value) const {
  if (property.starts_with(BLEND_PREFIX)) {
    const int index = mesh ? mesh->BlendShapeIndex(property.substr(BLEND_PREFIX.size())) : -1;
    if (index < 0) return false;
    value = GetBlendShapeWeight(index);
    return true;
  }
  if (property.starts_with(MATERIAL_PREFIX)) {
    // Reads the slot as it is, because a read should not cause a clone.
    const auto m = sharedMaterial();
    if (!m) return false;
    std::string_view prop = property.substr(MATERIAL_PREFIX.size());
    const int ch = SplitChannel(prop);
    if (ch >= 0) {
      // An unset _Color still counts as readable, since it has a default of white; other unset
      // colours report failure.
      if (!m->HasColor(prop) && prop != "_Color") return false;
      value = m->GetColor(prop)[ch];
      return true;
    }
    if (!m->HasFloat(prop)) return false;
    value = m->GetFloat(prop);
    return true;
  }
  return false;
}

void MeshRenderer::OnEnable() {
  RenderRegistry::Add(world().System<RenderRegistry>().meshes, this);
}
void MeshRenderer::OnDisable() {
  RenderRegistry::Remove(world().System<RenderRegistry>().meshes, this);
}

}  // namespace eng
