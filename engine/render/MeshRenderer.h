#pragma once
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace eng {

// Draws a mesh with one material per submesh (the last material serves any extra submeshes).
// Blend-shape weights (0..100) deform a private copy of the mesh on the CPU before drawing.
// Animated properties: "blendShape.<name>" and "material.<float>" / "material.<colour>.r|g|b|a".
class MeshRenderer : public Component, public Animatable {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat = nullptr);

  std::shared_ptr<Mesh> mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  // The material as shared with other renderers (editing it changes them all).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> mats);
  // This renderer's own copy, made from the shared one on first use.
  Material& material();
  Material& material(size_t index);
  bool HasMaterialInstance(size_t index = 0) const;

  int BlendShapeCount() const;
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  // False when the mesh has no shape of that name.
  bool SetBlendShapeWeight(std::string_view shapeName, float weight);

  // The mesh as drawn this frame: the base mesh, or its deformed copy while any weight is set.
  // Given the mesh's size on screen (pixels), the coarser variant that size allows stands in for
  // the base mesh (Mesh::ForScreenSize) and is the one deformed; its blend shapes must match the
  // base mesh's by index.
  const Mesh* RenderMesh(float screenSize = std::numeric_limits<float>::infinity());

  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
  std::vector<float> weights_;
  bool weightsChanged_ = false;
  std::unique_ptr<Mesh> deformed_;
  const Mesh* deformedFrom_ = nullptr;
  uint64_t deformedVersion_ = 0;
};

}  // namespace eng
