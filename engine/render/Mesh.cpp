/*
 * Holds the CPU side of a mesh: bounds, normals, blend shapes, merging and the choice of a coarser
 * variant. The arrays are public, so an edit counts only after MarkChanged gives the mesh a new
 * version; the methods here that rewrite the arrays call it themselves, while RecalculateBounds
 * does not. The same version ties the variants from SetLods to the state they were made for.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace eng {

bool Bounds::Contains(const Vec3& p) const {
  return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
         p.z <= max.z;
}

void Bounds::Encapsulate(const Vec3& p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

uint64_t Mesh::NextVersion() {
  static std::atomic<uint64_t> counter{0};
  // The first number given out is 1, which leaves 0 free to mean "no version yet". The atomic
  // keeps numbers unique when meshes are made on several threads.
  return ++counter;
}

void Mesh::MarkChanged() {
  version_ = NextVersion();
}

SubMesh Mesh::GetSubMesh(size_t i) const {
  // Without a submesh list the index is ignored; with one, at() throws for an index past its end.
  if (subMeshes.empty()) return SubMesh{0, static_cast<uint32_t>(indices.size())};
  return subMeshes.at(i);
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from the first vertex keeps the origin out: grown from the default box, vertices at x
  // 5 to 7 would give 0 to 7.
  bounds_ = Bounds{positions[0], positions[0]};
  for (const Vec3& p : positions) bounds_.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Left unnormalised on purpose: its length is twice the triangle's area, and that is the
    // weighting.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) {
    const float len = glm::length(n);
    // Vertices that no triangle uses, or whose face normals cancel out, have no direction to
    // normalise and get up.
    n = len > 1e-12f ? n / len : VEC3_UP;
  }
  MarkChanged();
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  subMeshes.clear();
  blendShapes.clear();
  bounds_ = {};
  // The variant list survives a clear, but the new version stops ForScreenSize from using it.
  MarkChanged();
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < blendShapes.size(); ++i)
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

void Mesh::ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const {
  // Starts from the base arrays each time, so repeated calls with the same out do not add the
  // weights up.
  out.positions = positions;
  out.normals = normals;
  bool normalsMoved = false;
  const size_t n = std::min(weights.size(), blendShapes.size());
  for (size_t s = 0; s < n; ++s) {
    const float w = weights[s] / 100.0f;
    if (w == 0.0f) continue;
    const BlendShape& shape = blendShapes[s];
    const size_t count = std::min(shape.deltaPositions.size(), out.positions.size());
    for (size_t v = 0; v < count; ++v) out.positions[v] += shape.deltaPositions[v] * w;
    const size_t ncount = std::min(shape.deltaNormals.size(), out.normals.size());
    for (size_t v = 0; v < ncount; ++v) out.normals[v] += shape.deltaNormals[v] * w;
    normalsMoved = normalsMoved || ncount > 0;
  }
  if (normalsMoved)
    for (Vec3& nrm : out.normals) {
      const float len = glm::length(nrm);
      if (len > 1e-12f) nrm /= len;
    }
  out.RecalculateBounds();
  out.MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& m) {
  const uint32_t base = static_cast<uint32_t>(positions.size());
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
  // the plain matrix would tilt them.
  const Mat3 nm = glm::transpose(glm::inverse(Mat3(m)));
  // Keep the optional arrays aligned with positions when either side has them.
  const bool wantColors = !colors.empty() || !other.colors.empty();
  if (wantColors && colors.size() < positions.size()) colors.resize(positions.size(), Color(1.0f));
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(other.positions[i], 1.0f)));
    normals.push_back(i < other.normals.size() ? glm::normalize(nm * other.normals[i]) : VEC3_UP);
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0.0f));
    if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color(1.0f));
  }
  // A mirroring matrix turns the winding inside out; swap two corners to keep fronts outside.
  const bool flip = glm::determinant(Mat3(m)) < 0.0f;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[i + (flip ? 2 : 1)]);
    indices.push_back(base + other.indices[i + (flip ? 1 : 2)]);
  }
  RecalculateBounds();
  MarkChanged();
}

void Mesh::SetLods(std::vector<MeshLod> lods) {
  // Drops entries that could never be drawn: those with no way to get a mesh, or with no size to
  // be drawn at.
  std::erase_if(lods,
                [](const MeshLod& l) { return (!l.mesh && !l.build) || l.maxScreenSize <= 0.0f; });
  std::sort(lods.begin(), lods.end(),
            [](const MeshLod& a, const MeshLod& b) { return a.maxScreenSize < b.maxScreenSize; });
  lods_ = std::move(lods);
  lodsVersion_ = version_;
}

const Mesh& Mesh::ForScreenSize(float pixels) const {
  if (lods_.empty() || lodsVersion_ != version_) return *this;
  // Smallest limit first: the first that still covers the size is the coarsest that fits.
  for (MeshLod& l : lods_)
    if (pixels <= l.maxScreenSize) {
      // Clearing build makes it run at most once, even if it returned null; the base mesh is then
      // drawn at this size. With limits 50 and 200, a size of 120 reaches and builds only the
      // second entry.
      if (!l.mesh && l.build) {
        l.mesh = l.build();
        l.build = nullptr;
      }
      if (!l.mesh) return *this;
      const Mesh& m = *l.mesh;
      // A variant that cannot take this mesh's materials in the same way is no stand-in.
      return m.SubMeshCount() == SubMeshCount() && !m.indices.empty() ? m : *this;
    }
  return *this;
}

}  // namespace eng
