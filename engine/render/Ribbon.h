#pragma once
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {

// One point of a camera-facing strip (lines, trails).
struct RibbonPoint {
  Vec3 position;
  float width = 0.1f;
  Color color{1.0f};
};

// Rebuilds `out` as a strip through the points, widened sideways so it faces viewerPosition
// (a camera position). Normals point at the viewer; uv.x runs 0..1 along the strip.
void BuildRibbon(const std::vector<RibbonPoint>& points, const Vec3& viewerPosition, bool loop,
                 Mesh& out);

}  // namespace eng
