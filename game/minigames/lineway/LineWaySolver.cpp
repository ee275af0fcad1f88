/*
 * Decides whether a character can get past the guards, and by what path. SolveWalk searches the
 * grid from WalkGrid, pulls the cell path into fewer runs, adds the goal's centre and has
 * WalkClear test the result against the guards' real distances, so the grid's rounding does not
 * have the last word.
 */
#include "game/minigames/lineway/LineWaySolver.h"

namespace mischief::lineway {

using eng::Vec2;

PlanGrid WalkGrid(const LineWayLayout& layout) {
  const LineWayArea& a = layout.area;
  const Vec2 corner = a.center - a.size * 0.5f;
  PlanGrid g = PlanGrid::Cover(corner.x, corner.y, a.size.x, a.size.y, SOLVER_CELL);
  for (int k = 0; k < g.nz; ++k)
    for (int i = 0; i < g.nx; ++i)
      if (!a.Contains(g.Centre(i, k), -WALKER_RADIUS)) g.blocked[size_t(g.Index(i, k))] = 1;
  // A guard of radius 0.6 blocks 0.6 + 0.25 + 0.05 = 0.90; half a cell's diagonal is about 0.035,
  // so the spare cell covers the corners.
  for (const LineWayEnemy& e : layout.enemies)
    g.MarkDisc(e.at, e.radius + WALKER_RADIUS + SOLVER_CELL);
  return g;
}

std::optional<std::vector<Vec2>> SolveWalk(const LineWayLayout& layout, size_t set) {
  if (set >= layout.sets.size()) return std::nullopt;
  const LineWaySet& s = layout.sets[set];
  const PlanGrid g = WalkGrid(layout);
  if (g.BlockedAt(s.start)) return std::nullopt;
  // Inside the goal disc by a cell, so the point a drawn path enters it at is surely inside.
  const float inside = s.goalRadius - SOLVER_CELL;
  std::vector<Vec2> path = FindGridPath(g, s.start, [&](int i, int k) {
    return !g.Blocked(i, k) && glm::length(g.Centre(i, k) - s.goal) < inside;
  });
  if (path.empty()) return std::nullopt;
  path = PullPath(g, path);
  // The search stops at a cell inside the disc, so this last stretch is first tested by WalkClear
  // below.
  if (glm::length(path.back() - s.goal) > 1e-4f) path.push_back(s.goal);
  if (!WalkClear(layout, path)) return std::nullopt;
  return path;
}

bool WalkClear(const LineWayLayout& layout, const std::vector<Vec2>& points) {
  constexpr float SAMPLE = 0.01f;
  auto clear = [&](Vec2 p) {
    for (const LineWayEnemy& e : layout.enemies)
      if (glm::length(p - e.at) < e.radius + WALKER_RADIUS) return false;
    return true;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    if (!clear(points[i])) return false;
    if (i == 0) continue;
    const Vec2 a = points[i - 1], b = points[i];
    // The added step keeps samples under 0.01 apart: a run of 0.055 gives 6 steps of about 0.009.
    const int steps = static_cast<int>(glm::length(b - a) / SAMPLE) + 1;
    for (int s = 1; s < steps; ++s)
      if (!clear(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)))) return false;
  }
  return true;
}

}  // namespace mischief::lineway
