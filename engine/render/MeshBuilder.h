#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace eng {

// Accumulates vertices and triangles. Triangles are turned to face along their vertex normals,
// so builders only have to get the normals right; slivers of no area are dropped.
class MeshBuilder {
 public:
  uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);  // a-b-c-d around the edge

  // A (cols x rows)-cell patch; surface(u, v, position, normal) for u, v in [0, 1].
  void AddGrid(int cols, int rows, const std::function<void(float, float, Vec3&, Vec3&)>& surface,
               Vec2 uv0 = Vec2(0.0f), Vec2 uv1 = Vec2(1.0f));

  Mesh& mesh() { return mesh_; }
  // Finishes the mesh (bounds, version) and hands it over; the builder starts empty again.
  std::shared_ptr<Mesh> Build(std::string name = {});

 private:
  Mesh mesh_;
};

}  // namespace eng
