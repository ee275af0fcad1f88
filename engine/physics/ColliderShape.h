#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>

namespace eng {

// A collider's Bullet shape and whatever storage the shape points into.
struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // for non-convex meshes
  bool concave = false;
};

}  // namespace eng
