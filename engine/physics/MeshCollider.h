#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace eng {

// A triangle mesh (static geometry; ray hits report texture coordinates) or its convex hull
// (convex = true; required for dynamic bodies, which use the hull either way).
class MeshCollider final : public Collider {
 public:
  const CollisionMesh* mesh() const { return mesh_.get(); }
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
  void SetMesh(CollisionMesh mesh) {
    SetMesh(std::make_shared<const CollisionMesh>(std::move(mesh)));
  }
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  // Barycentric uv of a world point on triangle `triangle`; zero without uvs.
  Vec2 TextureCoordAt(int triangle, const Vec3& worldPoint) const;

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vec3& scale) const override;
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace eng
