/*
 * Cuts a triangle mesh in two along a plane and closes both halves with caps. Run measures each
 * vertex's signed distance to the plane, then Triangle sends whole triangles to one half and
 * splits the crossing ones, recording where the plane meets them. Caps chains those segments into
 * loops, triangulates them and adds them to both halves, and Finish turns each half into a mesh.
 * The order is fixed: caps need all segments, and Finish moves the halves' data out.
 * EnclosedVolume stands apart and measures a closed mesh.
 */
#include "engine/render/MeshSlicer.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Triangulate.h"

namespace eng {
namespace {

// Vertices closer to the plane than this count as lying on it, which avoids cutting off slivers
// beside them.
constexpr float ON_PLANE = 1e-6f;

// One half being built: its vertices and, per submesh, its indices.
struct Half {
  Mesh mesh;
  // Holds one list more than the source has submeshes; the last one is for the cap.
  std::vector<std::vector<uint32_t>> parts;
  // Without these two maps each triangle would bring its own copies of shared vertices.
  std::map<uint32_t, uint32_t> fromSource;                     // kept vertex -> index
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> fromEdge;  // cut edge -> index
};

struct Attr {
  Vec3 p, n;
  Vec2 uv;
  Color c;
};

class Slicer {
 public:
  // Only a reference to the mesh is kept, so it must outlive the slicer. The normal must not be
  // zero; at unit length it makes the values in d_ true distances.
  Slicer(const Mesh& m, const Vec3& point, const Vec3& normal)
      : m_(m), point_(point), normal_(glm::normalize(normal)) {}

  std::optional<SlicedMesh> Run() {
    const size_t n = m_.positions.size();
    d_.resize(n);
    bool anyPos = false, anyNeg = false;
    for (size_t i = 0; i < n; ++i) {
      d_[i] = glm::dot(m_.positions[i] - point_, normal_);
      anyPos = anyPos || d_[i] > ON_PLANE;
      anyNeg = anyNeg || d_[i] < -ON_PLANE;
    }
    // A mesh that only touches the plane, or lies wholly on one side, has nothing to cut.
    if (!anyPos || !anyNeg) return std::nullopt;
    const size_t parts = m_.SubMeshCount();
    for (Half* h : {&pos_, &neg_}) h->parts.resize(parts + 1);
    for (size_t s = 0; s < parts; ++s) {
      const SubMesh sm = m_.GetSubMesh(s);
      for (uint32_t t = sm.firstIndex; t + 2 < sm.firstIndex + sm.indexCount + 0; t += 3)
        Triangle(s, {m_.indices[t], m_.indices[t + 1], m_.indices[t + 2]});
    }
    SlicedMesh out;
    out.capLoops = Caps();
    out.positive = Finish(pos_);
    out.negative = Finish(neg_);
    return out;
  }

 private:
  int Side(uint32_t i) const { return d_[i] > ON_PLANE ? 1 : d_[i] < -ON_PLANE ? -1 : 0; }

  Attr Of(uint32_t i) const {
    // Missing arrays are filled with defaults, so the halves carry all four attributes for every
    // vertex.
    return {m_.positions[i], i < m_.normals.size() ? m_.normals[i] : Vec3(0.0f),
            i < m_.uvs.size() ? m_.uvs[i] : Vec2(0.0f),
            i < m_.colors.size() ? m_.colors[i] : Color(1.0f)};
  }

  uint32_t Add(Half& h, const Attr& a) {
    h.mesh.positions.push_back(a.p);
    h.mesh.normals.push_back(a.n);
    h.mesh.uvs.push_back(a.uv);
    h.mesh.colors.push_back(a.c);
    return static_cast<uint32_t>(h.mesh.positions.size() - 1);
  }
  uint32_t Kept(Half& h, uint32_t i) {
    auto it = h.fromSource.find(i);
    if (it != h.fromSource.end()) return it->second;
    return h.fromSource[i] = Add(h, Of(i));
  }
  // The point where edge (a, b) crosses the plane, shared by the triangles on both sides of it.
  Attr Cross(uint32_t a, uint32_t b) const {
    // The share of the way from a to b: distances 3 and -1 give 3 / 4 = 0.75. Callers pass ends on
    // opposite sides, so the divisor cannot be zero.
    const float t = d_[a] / (d_[a] - d_[b]);
    const Attr x = Of(a), y = Of(b);
    Attr r{x.p + (y.p - x.p) * t, x.n + (y.n - x.n) * t, x.uv + (y.uv - x.uv) * t,
           x.c + (y.c - x.c) * t};
    // Nearly opposite normals can blend to almost nothing, which has no direction to normalise.
    if (glm::length(r.n) > 1e-6f) r.n = glm::normalize(r.n);
    return r;
  }
  uint32_t Crossing(Half& h, uint32_t a, uint32_t b) {
    // The smaller index goes first, so both triangles on an edge find the same entry, and both
    // halves compute the point in the same order and get the same rounding.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    auto it = h.fromEdge.find(key);
    if (it != h.fromEdge.end()) return it->second;
    return h.fromEdge[key] = Add(h, Cross(key.first, key.second));
  }

  void Emit(Half& h, size_t part, const std::vector<uint32_t>& polygon) {
    // A fan from the first corner suits convex polygons and keeps their winding: four corners give
    // 0-1-2 and 0-2-3.
    for (size_t k = 1; k + 1 < polygon.size(); ++k)
      h.parts[part].insert(h.parts[part].end(), {polygon[0], polygon[k], polygon[k + 1]});
  }

  void Triangle(size_t part, std::array<uint32_t, 3> v) {
    const std::array<int, 3> s{Side(v[0]), Side(v[1]), Side(v[2])};
    const bool hasPos = s[0] > 0 || s[1] > 0 || s[2] > 0;
    const bool hasNeg = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (!hasPos && !hasNeg) return;  // lying in the plane: the caps stand for it
    if (!hasNeg || !hasPos) {
      Half& h = hasPos ? pos_ : neg_;
      // An uncut triangle keeps its corner order and joins the half of whichever corner is off the
      // plane.
      Emit(h, part, {Kept(h, v[0]), Kept(h, v[1]), Kept(h, v[2])});
      // An edge lying in the plane borders the cut.
      for (int e = 0; e < 3; ++e)
        if (s[e] == 0 && s[(e + 1) % 3] == 0)
          Segment(m_.positions[v[e]], m_.positions[v[(e + 1) % 3]], hasPos);
      return;
    }
    // Walk the triangle's edges, cutting each that crosses: two convex polygons.
    std::vector<uint32_t> p, q;
    std::vector<Vec3> onPlane;
    // With v0 in front and v1, v2 behind, p becomes v0, x01, x20 and q becomes x01, v1, v2, x20,
    // where x01 and x20 are the crossings. Both keep the triangle's winding.
    for (int e = 0; e < 3; ++e) {
      const uint32_t a = v[e], b = v[(e + 1) % 3];
      const int sa = s[e], sb = s[(e + 1) % 3];
      // A corner on the plane passes both this test and the next, and so belongs to both polygons.
      if (sa >= 0) p.push_back(Kept(pos_, a));
      if (sa <= 0) q.push_back(Kept(neg_, a));
      if (sa == 0) onPlane.push_back(m_.positions[a]);
      if (sa * sb < 0) {
        p.push_back(Crossing(pos_, a, b));
        q.push_back(Crossing(neg_, a, b));
        // Uses the same end order as Crossing, so the outline point matches the vertices of both
        // halves exactly.
        onPlane.push_back(Cross(std::min(a, b), std::max(a, b)).p);
      }
    }
    Emit(pos_, part, p);
    Emit(neg_, part, q);
    // A split triangle meets the plane in two points: two crossings, or one corner and one
    // crossing.
    if (onPlane.size() == 2) Segment(onPlane[0], onPlane[1], true);
  }

  // A piece of the cut's outline; each is recorded once (from its positive side, or from the
  // negative side only where no positive triangle borders it).
  void Segment(const Vec3& a, const Vec3& b, bool fromPositive) {
    (fromPositive ? segments_ : negOnly_).push_back({a, b});
  }

  using Key = std::tuple<long, long, long>;
  static Key Quantize(const Vec3& p) {
    // Rounds to steps of 1e-5 so that ends differing by tiny rounding errors usually get one key:
    // 0.123456 becomes 12346.
    const float q = 1e5f;
    return {std::lround(p.x * q), std::lround(p.y * q), std::lround(p.z * q)};
  }

  // Chains the outline into loops and fills each on both halves.
  int Caps() {
    std::vector<std::pair<Vec3, Vec3>> all = segments_;
    // Where the plane runs along existing edges, both sides report the same ones; taking both
    // lists would double the outline.
    if (all.empty()) all = negOnly_;
    std::multimap<Key, size_t> at;
    for (size_t i = 0; i < all.size(); ++i) {
      // Filed under both ends, because neighbouring segments need not run in the same direction.
      at.emplace(Quantize(all[i].first), i);
      at.emplace(Quantize(all[i].second), i);
    }
    std::vector<bool> used(all.size(), false);
    // A frame on the plane to project the outline into.
    const Vec3 u = glm::normalize(std::abs(normal_.x) < 0.9f ? glm::cross(normal_, Vec3(1, 0, 0))
                                                             : glm::cross(normal_, Vec3(0, 1, 0)));
    // Together with u this makes a unit, right-angled frame, so lengths and angles in the flat
    // outline equal those on the plane. The axis switch above avoids crossing the normal with an
    // axis nearly parallel to it.
    const Vec3 w = glm::cross(normal_, u);
    int loops = 0;
    for (size_t start = 0; start < all.size(); ++start) {
      if (used[start]) continue;
      used[start] = true;
      std::vector<Vec3> loop{all[start].first};
      Vec3 tip = all[start].second;
      bool closed = false;
      // Each step uses up one segment, so the segment count is enough to close the longest
      // possible loop.
      for (size_t guard = 0; guard < all.size(); ++guard) {
        if (Quantize(tip) == Quantize(loop.front())) {
          closed = true;
          break;
        }
        loop.push_back(tip);
        bool found = false;
        auto range = at.equal_range(Quantize(tip));
        for (auto it = range.first; it != range.second; ++it) {
          const size_t k = it->second;
          if (used[k]) continue;
          used[k] = true;
          // Moves on to the far end of the segment, whichever way round it was stored.
          tip = Quantize(all[k].first) == Quantize(tip) ? all[k].second : all[k].first;
          found = true;
          break;
        }
        if (!found) break;
      }
      if (!closed || loop.size() < 3) continue;  // an outline the mesh leaves open
      std::vector<Vec2> flat;
      for (const Vec3& p : loop) flat.push_back({glm::dot(p - point_, u), glm::dot(p - point_, w)});
      std::vector<uint32_t> tris = Triangulate(flat);
      if (tris.empty()) continue;
      SplitAtSkippedPoints(flat, tris);
      ++loops;
      // Each cap faces away from its own half: the positive half lies along the normal, so its cap
      // looks against it.
      FillCap(pos_, loop, flat, tris, -normal_);
      FillCap(neg_, loop, flat, tris, normal_);
    }
    return loops;
  }

  // Ear clipping leaves out outline points lying on a straight stretch (where the plane crossed a
  // face's diagonal), and may run an edge through a corner of the outline; the side faces use
  // those points, so each cap edge with an outline point inside it is split there, keeping the
  // halves closed with no crack along the cut.
  static void SplitAtSkippedPoints(const std::vector<Vec2>& flat, std::vector<uint32_t>& tris) {
    // Slivers of no area (three outline points in a row) would double the edges they lie on.
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vec2 ab = flat[tris[t + 1]] - flat[tris[t]], ac = flat[tris[t + 2]] - flat[tris[t]];
      const float cross = std::abs(ab.x * ac.y - ab.y * ac.x);
      // Compares the sine of the angle at the first corner with 1e-5, so the test does not depend
      // on the triangle's size; zero-length edges fail it as well.
      if (cross > 1e-5f * std::sqrt(glm::dot(ab, ab) * glm::dot(ac, ac)))
        kept.insert(kept.end(), {tris[t], tris[t + 1], tris[t + 2]});
    }
    tris = std::move(kept);
    for (bool changed = true; changed;) {
      // The scan starts over after each split, because the split replaces one triangle and appends
      // another.
      changed = false;
      for (uint32_t v = 0; v < flat.size() && !changed; ++v)
        for (size_t t = 0; t + 2 < tris.size() && !changed; t += 3)
          for (int e = 0; e < 3 && !changed; ++e) {
            const uint32_t a = tris[t + e], b = tris[t + (e + 1) % 3], c = tris[t + (e + 2) % 3];
            if (v == a || v == b || v == c) continue;
            const Vec2 ab = flat[b] - flat[a], av = flat[v] - flat[a];
            const float len2 = glm::dot(ab, ab);
            if (len2 < 1e-12f) continue;
            // The position along the edge as a fraction, with the distance from it below. For a
            // (0,0), b (4,0) and v (1,0) these are 4 / 16 = 0.25 and 0, so the edge is split.
            const float along = glm::dot(av, ab) / len2;
            const float off = std::abs(ab.x * av.y - ab.y * av.x) / std::sqrt(len2);
            if (along <= 1e-4f || along >= 1.0f - 1e-4f || off > 1e-5f) continue;
            // Triangle a-b-c becomes a-v-c and v-b-c, both with the original winding.
            tris[t] = a;
            tris[t + 1] = v;
            tris[t + 2] = c;
            tris.insert(tris.end(), {v, b, c});
            changed = true;
          }
    }
  }

  void FillCap(Half& h, const std::vector<Vec3>& loop, const std::vector<Vec2>& flat,
               const std::vector<uint32_t>& tris, const Vec3& facing) {
    const uint32_t base = static_cast<uint32_t>(h.mesh.positions.size());
    // The cap has its own vertices so that its flat normal does not blend with the sides and the
    // rim stays sharp. Its uvs are plane coordinates in mesh units.
    for (size_t i = 0; i < loop.size(); ++i) Add(h, {loop[i], facing, flat[i], Color(1.0f)});
    auto& cap = h.parts.back();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      uint32_t a = base + tris[t], b = base + tris[t + 1], c = base + tris[t + 2];
      const Vec3& pa = h.mesh.positions[a];
      // A loop may have been chained in either direction, so the winding is checked against the
      // wanted facing for each triangle.
      if (glm::dot(glm::cross(h.mesh.positions[b] - pa, h.mesh.positions[c] - pa), facing) < 0)
        std::swap(b, c);
      cap.insert(cap.end(), {a, b, c});
    }
  }

  std::shared_ptr<Mesh> Finish(Half& h) {
    auto mesh = std::make_shared<Mesh>(std::move(h.mesh));
    mesh->name = m_.name + (&h == &pos_ ? "+" : "-");
    mesh->indices.clear();
    mesh->subMeshes.clear();
    // Source submesh i stays submesh i, even when this half got none of it, so material slots
    // still match; the cap is the extra last one.
    for (const auto& part : h.parts) {
      mesh->subMeshes.push_back(
          {static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(part.size())});
      mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
  }

  const Mesh& m_;
  Vec3 point_, normal_;
  std::vector<float> d_;
  Half pos_, neg_;
  std::vector<std::pair<Vec3, Vec3>> segments_, negOnly_;
};

}  // namespace

std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, const Vec3& point, const Vec3& normal) {
  // Refused here because the slicer's constructor would divide by the length of a zero normal.
  if (glm::length(normal) < 1e-8f || mesh.indices.empty()) return std::nullopt;
  return Slicer(mesh, point, normal).Run();
}

float EnclosedVolume(const Mesh& mesh) {
  double v = 0.0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vec3& a = mesh.positions[mesh.indices[t]];
    const Vec3& b = mesh.positions[mesh.indices[t + 1]];
    const Vec3& c = mesh.positions[mesh.indices[t + 2]];
    // Adds six times the signed volume of the tetrahedron from the origin to this triangle;
    // outward-facing surfaces total positive, and parts outside a closed mesh cancel. The triangle
    // (1,0,0), (0,1,0), (0,0,1) adds 1, giving 1/6.
    v += glm::dot(a, glm::cross(b, c));
  }
  return static_cast<float>(v / 6.0);
}

}  // namespace eng
