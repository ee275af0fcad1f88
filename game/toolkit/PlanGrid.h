#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/Math.h"

namespace mischief {

// A floor seen from above as square cells, each free or blocked, and the shortest way across it:
// what bots and level checks plan walks on. Floor points are (x, z) as Vec2.
struct PlanGrid {
  float cell = 0.05f;
  int nx = 0, nz = 0;
  float x0 = 0, z0 = 0;  // the corner of cell (0, 0)
  std::vector<unsigned char> blocked;

  // A grid of free cells covering [x0, x0 + width] x [z0, z0 + depth].
  static PlanGrid Cover(float x0, float z0, float width, float depth, float cell);

  int Index(int i, int k) const { return k * nx + i; }
  bool Inside(int i, int k) const { return i >= 0 && k >= 0 && i < nx && k < nz; }
  // Cells outside the grid count as blocked.
  bool Blocked(int i, int k) const { return !Inside(i, k) || blocked[size_t(Index(i, k))]; }
  bool BlockedAt(eng::Vec2 p) const;
  eng::Vec2 Centre(int i, int k) const {
    return {x0 + (static_cast<float>(i) + 0.5f) * cell, z0 + (static_cast<float>(k) + 0.5f) * cell};
  }
  void CellOf(eng::Vec2 p, int& i, int& k) const {
    i = static_cast<int>(std::floor((p.x - x0) / cell));
    k = static_cast<int>(std::floor((p.y - z0) / cell));
  }

  // Blocks every cell the rectangle (centre, full size) grown by `margin` touches.
  void MarkRect(eng::Vec2 centre, eng::Vec2 size, float margin);
  // Blocks every cell the segment, thickened by `radius`, touches.
  void MarkSegment(eng::Vec2 a, eng::Vec2 b, float radius);
  // Blocks every cell whose centre lies within `radius` of `centre`.
  void MarkDisc(eng::Vec2 centre, float radius);
  // Whether the straight line from a to b runs over free cells only.
  bool Clear(eng::Vec2 a, eng::Vec2 b) const;
};

// How a search may move.
struct GridSearch {
  // Multiplies the cost of a step into the cell centred at the point (at least 1); none: 1.
  std::function<float(eng::Vec2)> weight;
  // A start inside blocked cells (a body brushing a wall) may leave them within this many cells
  // of itself, and may then cut corners; 0: a blocked start has no way out.
  int startEscape = 0;
  float blockedCost = 4.0f;  // cost factor of the escape's blocked steps
};

// Dijkstra over the 8 neighbours from the cell of `from` to the nearest cell `isGoal` accepts
// (a goal cell may be entered even when blocked); a diagonal step may not cut a blocked corner.
// The path is the cell centres, the first replaced by `from`; empty when no goal is reached.
std::vector<eng::Vec2> FindGridPath(const PlanGrid& g, eng::Vec2 from,
                                    const std::function<bool(int i, int k)>& isGoal,
                                    const GridSearch& how = {});
// The same toward one point: the path ends exactly at `to` (a start in its cell: just `to`).
std::vector<eng::Vec2> FindGridPath(const PlanGrid& g, eng::Vec2 from, eng::Vec2 to,
                                    const GridSearch& how = {});

// Pulls a path taut: from each kept point on to the farthest later point that `shortcut`
// accepts (default: the grid is clear between them), so the result is straight runs between
// corners. The ends stay.
std::vector<eng::Vec2> PullPath(const PlanGrid& g, const std::vector<eng::Vec2>& path,
                                const std::function<bool(size_t from, size_t to)>& shortcut = {});

}  // namespace mischief
