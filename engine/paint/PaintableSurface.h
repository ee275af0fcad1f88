#pragma once
#include <memory>
#include <string>

#include "engine/paint/PaintBrush.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {

// A surface the game paints on: a CPU texture of its own, bound to a texture property of the
// object's MeshRenderer material (its own instance), painted by brush stamps at texture
// coordinates or at ray hits. The renderer uploads only the rectangle the stamps touched.
//
// Set the fields before the object wakes (or call SetTexture later). With addCollider, a static
// MeshCollider made from the render mesh is added when the object has no collider, so that ray
// casts against it report texture coordinates.
class PaintableSurface : public Component {
 public:
  int width = 512;
  int height = 512;
  Color fill{1.0f};
  std::string textureProperty = "_MainTex";
  size_t materialIndex = 0;
  bool addCollider = true;

  // The painted texture (made on first use at width x height, filled with `fill`).
  const std::shared_ptr<Texture>& texture();
  // Paints on another texture from now on (bound to the material as well).
  void SetTexture(std::shared_ptr<Texture> tex);

  Texture::DirtyRect PaintAt(Vec2 uv, const PaintBrush& brush);
  // A stroke from the previous point of a drag to the current one.
  Texture::DirtyRect PaintStroke(Vec2 fromUv, Vec2 toUv, const PaintBrush& brush);
  // Paints at a ray hit when the hit is on this surface's object (false otherwise).
  bool PaintAtHit(const RaycastHit& hit, const PaintBrush& brush,
                  Texture::DirtyRect* touched = nullptr);

  // Texels across u per world unit, measured on the render mesh's first triangle in world
  // space (0 without a mesh with uvs): converts a brush size in metres to texels.
  float TexelsPerUnit() const;

  // Triangle geometry with uvs of a render mesh, for a MeshCollider.
  static CollisionMesh CollisionMeshOf(const Mesh& mesh);

 protected:
  void Awake() override;

 private:
  void Bind();
  std::shared_ptr<Texture> texture_;
};

}  // namespace eng
