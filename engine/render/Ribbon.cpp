/*
 * Turns a row of points into a strip mesh that lies across one viewer's line of sight. Each point
 * gives a pair of vertices, one on either side, and neighbouring pairs are joined by two
 * triangles. The mesh is emptied first, so fewer than two points leave it empty but still marked
 * as changed.
 */
#include "engine/render/Ribbon.h"

namespace eng {

void BuildRibbon(const std::vector<RibbonPoint>& points, const Vec3& viewer, bool loop, Mesh& out) {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.colors.clear();
  out.indices.clear();
  out.subMeshes.clear();
  out.dynamic = true;
  const size_t n = points.size();
  if (n < 2) {
    out.RecalculateBounds();
    out.MarkChanged();
    return;
  }
  // A loop visits its first point again as a separate pair, so u can end at 1 there while the
  // first pair keeps 0: three points give four pairs and 18 indices.
  const size_t count = loop ? n + 1 : n;
  float total = 0.0f;
  for (size_t i = 1; i < count; ++i)
    total += glm::length(points[i % n].position - points[i - 1].position);
  float run = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const RibbonPoint& p = points[i % n];
    const size_t prevIdx = i == 0 ? (loop ? n - 1 : 0) : i - 1;
    const size_t nextIdx = i + 1 < count ? (i + 1) % n : (loop ? 1 % n : i % n);
    Vec3 dir = points[nextIdx].position - points[prevIdx].position;
    if (glm::length(dir) < 1e-9f) dir = VEC3_RIGHT;
    Vec3 toViewer = viewer - p.position;
    if (glm::length(toViewer) < 1e-9f) toViewer = -VEC3_FORWARD;
    Vec3 side = glm::cross(dir, toViewer);
    // Seen end on, the strip has no sideways direction, so other axes stand in: normalizing a zero
    // vector would put NaN into the positions.
    if (glm::length(side) < 1e-9f) side = glm::cross(dir, VEC3_UP);
    if (glm::length(side) < 1e-9f) side = VEC3_RIGHT;
    side = glm::normalize(side) * (p.width * 0.5f);
    if (i > 0) run += glm::length(p.position - points[(i - 1) % n].position);
    const float u = total > 0.0f ? run / total : 0.0f;
    const Vec3 nrm = glm::normalize(toViewer);
    out.positions.push_back(p.position - side);
    out.positions.push_back(p.position + side);
    out.normals.insert(out.normals.end(), {nrm, nrm});
    out.uvs.insert(out.uvs.end(), {Vec2(u, 0.0f), Vec2(u, 1.0f)});
    out.colors.insert(out.colors.end(), {p.color, p.color});
  }
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    // Face the viewer whichever way the strip runs.
    const Vec3 face =
        glm::cross(out.positions[b] - out.positions[a], out.positions[c] - out.positions[a]);
    if (glm::dot(face, out.normals[a]) >= 0.0f)
      out.indices.insert(out.indices.end(), {a, b, c, b, d, c});
    else
      out.indices.insert(out.indices.end(), {a, c, b, b, c, d});
  }
  out.RecalculateBounds();
  out.MarkChanged();
}

}  // namespace eng
