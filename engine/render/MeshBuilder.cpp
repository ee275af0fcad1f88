/*
 * Collects vertices and triangles in a working mesh and hands it over through Build. Vertices must
 * be added before the triangles that index them, because AddTriangle reads their positions and
 * normals to fix the winding. AddQuad and AddGrid both end up there.
 */
#include "engine/render/MeshBuilder.h"

namespace eng {

uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh_.positions.push_back(position);
  const float len = glm::length(normal);
  mesh_.normals.push_back(len > 1e-12f ? normal / len : VEC3_UP);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = mesh_.positions;
  const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
  const float scale = glm::length(p[b] - p[a]) + glm::length(p[c] - p[a]);
  // The limit grows with the squared edge lengths, as area does, so the test does not depend on
  // scale: legs of 1 and 1 give an area vector of length 1 against 4e-7.
  if (glm::length(face) <= 1e-7f * scale * scale) return;
  const auto& n = mesh_.normals;
  if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  // Each half is tested by itself, so a quad with two corners in one place still yields its one
  // real triangle.
  AddTriangle(a, c, d);
}

void MeshBuilder::AddGrid(int cols, int rows,
                          const std::function<void(float, float, Vec3&, Vec3&)>& surface, Vec2 uv0,
                          Vec2 uv1) {
  cols = std::max(1, cols);
  rows = std::max(1, rows);
  const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
      Vec3 pos, nrm;
      surface(u, v, pos, nrm);
      AddVertex(pos, nrm, glm::mix(uv0, uv1, Vec2(u, v)));
    }
  // A row has one more vertex than cells. With 2 columns the stride is 3, and the second cell of
  // the first row joins 1, 2, 5 and 4.
  const uint32_t stride = static_cast<uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const uint32_t i = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
      AddQuad(i, i + 1, i + 1 + stride, i + stride);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
  auto mesh = std::make_shared<Mesh>(std::move(mesh_));
  // A moved-from mesh has no promised contents, so the builder gets a new one.
  mesh_ = Mesh();
  mesh->name = std::move(name);
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

}  // namespace eng
