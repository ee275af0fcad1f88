/*
 * Turns a CollisionMesh into a Bullet shape and maps points on its triangles back to texture
 * coordinates. BuildShape picks an empty shape, a convex hull or a triangle mesh, while
 * TextureCoordAt works from the stored mesh, whichever shape was built.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  GeometryChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  GeometryChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const Vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  // An empty shape stands in, so callers get a non-null shape even without triangles.
  if (!mesh_ || mesh_->TriangleCount() == 0) {
    out->shape = std::make_unique<btEmptyShape>();
    return out;
  }
  // Dynamic bodies cannot use a triangle soup: they get the hull.
  Rigidbody* rb = attachedRigidbody();
  // A kinematic body may keep its triangles unless convex_ is set.
  bool hull = convex_ || (rb && !rb->isKinematic());
  if (hull) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update per point; recalcLocalAabb then does it once.
    for (const Vec3& p : mesh_->positions) shape->addPoint(ToBt(p * scale), false);
    shape->recalcLocalAabb();
    shape->setMargin(0.01f);
    out->shape = std::move(shape);
    return out;
  }
  out->triangles = std::make_unique<btTriangleMesh>();
  const auto& pos = mesh_->positions;
  const auto& idx = mesh_->indices;
  // One or two leftover indices are ignored, and at() throws on an index past the positions.
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    out->triangles->addTriangle(ToBt(pos.at(idx[t]) * scale), ToBt(pos.at(idx[t + 1]) * scale),
                                ToBt(pos.at(idx[t + 2]) * scale), false);
  }
  // Bullet refers to this triangle storage instead of copying it, so both stay in one
  // ColliderShape.
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->triangles.get(), true);
  out->concave = true;
  return out;
}

Vec2 MeshCollider::TextureCoordAt(int triangle, const Vec3& worldPoint) const {
  if (!mesh_ || triangle < 0 || static_cast<size_t>(triangle) >= mesh_->TriangleCount())
    return Vec2(0.0f);
  const auto& idx = mesh_->indices;
  uint32_t i0 = idx[triangle * 3], i1 = idx[triangle * 3 + 1], i2 = idx[triangle * 3 + 2];
  // Uvs may be absent or too short, so the largest index is checked.
  if (mesh_->uvs.size() <= std::max({i0, i1, i2})) return Vec2(0.0f);
  Vec3 a = transform().TransformPoint(mesh_->positions[i0]);
  Vec3 b = transform().TransformPoint(mesh_->positions[i1]);
  Vec3 c = transform().TransformPoint(mesh_->positions[i2]);
  // Barycentric weights of the point projected onto the triangle's plane.
  Vec3 v0 = b - a, v1 = c - a, v2 = worldPoint - a;
  float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
  float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
  float denom = d00 * d11 - d01 * d01;
  if (std::abs(denom) < 1e-12f) return mesh_->uvs[i0];
  // For a = (0,0,0), b = (2,0,0), c = (0,2,0) and the point (1,0.5,0), v is 0.5, w is 0.25 and u
  // is 0.25.
  float v = (d11 * d20 - d01 * d21) / denom;
  float w = (d00 * d21 - d01 * d20) / denom;
  float u = 1.0f - v - w;
  return mesh_->uvs[i0] * u + mesh_->uvs[i1] * v + mesh_->uvs[i2] * w;
}

}  // namespace eng
