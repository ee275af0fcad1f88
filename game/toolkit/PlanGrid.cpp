/*
 * Marks obstacles on a floor grid and plans walks across it. Cover makes the free grid, the Mark
 * methods block cells, FindGridPath then searches from cell to cell, and PullPath can straighten
 * the result. The grid is only read during a search, so obstacles must be marked beforehand.
 * Points outside the grid are handled throughout: marking clips to the edges, Clear treats them as
 * blocked, and a search starting there returns an empty path.
 */
#include "game/toolkit/PlanGrid.h"

#include <algorithm>
#include <queue>

namespace mischief {

using eng::Vec2;

PlanGrid PlanGrid::Cover(float x0, float z0, float width, float depth, float cell) {
  PlanGrid g;
  g.cell = cell;
  g.x0 = x0;
  g.z0 = z0;
  // Rounding up keeps the far edge covered: a width of 1.0 with cells of 0.3 gives 4 cells. At
  // least one cell is made even for a zero width.
  g.nx = std::max(1, static_cast<int>(std::ceil(width / cell)));
  g.nz = std::max(1, static_cast<int>(std::ceil(depth / cell)));
  g.blocked.assign(size_t(g.nx) * size_t(g.nz), 0);
  return g;
}

bool PlanGrid::BlockedAt(Vec2 p) const {
  int i, k;
  CellOf(p, i, k);
  return Blocked(i, k);
}

void PlanGrid::MarkRect(Vec2 centre, Vec2 size, float margin) {
  int i0, k0, i1, k1;
  CellOf(centre - size * 0.5f - Vec2(margin), i0, k0);
  CellOf(centre + size * 0.5f + Vec2(margin), i1, k1);
  // Clipping the ranges keeps the writes inside the array; a rectangle wholly outside leaves an
  // empty range and marks nothing.
  for (int k = std::max(0, k0); k <= std::min(nz - 1, k1); ++k)
    for (int i = std::max(0, i0); i <= std::min(nx - 1, i1); ++i) blocked[size_t(Index(i, k))] = 1;
}

void PlanGrid::MarkSegment(Vec2 a, Vec2 b, float radius) {
  const float len = glm::length(b - a);
  // The step count is rounded down, yet samples stay less than a cell apart: a length of 0.12 with
  // cells of 0.05 gives 4 steps of 0.03. A zero length still samples its point.
  const int steps = std::max(1, static_cast<int>(len / (cell * 0.5f)));
  // Each sample blocks a square reaching radius to every side, so the ends are square rather than
  // round.
  for (int s = 0; s <= steps; ++s)
    MarkRect(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)), Vec2(0), radius);
}

void PlanGrid::MarkDisc(Vec2 centre, float radius) {
  int i0, k0, i1, k1;
  CellOf(centre - Vec2(radius), i0, k0);
  CellOf(centre + Vec2(radius), i1, k1);
  for (int k = std::max(0, k0); k <= std::min(nz - 1, k1); ++k)
    for (int i = std::max(0, i0); i <= std::min(nx - 1, i1); ++i)
      if (glm::length(Centre(i, k) - centre) <= radius) blocked[size_t(Index(i, k))] = 1;
}

bool PlanGrid::Clear(Vec2 a, Vec2 b) const {
  const float len = glm::length(b - a);
  const int steps = std::max(1, static_cast<int>(len / (cell * 0.5f)));
  for (int s = 0; s <= steps; ++s)
    if (BlockedAt(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)))) return false;
  return true;
}

// Cells are settled in order of cost, so the first goal taken from the queue is the cheapest to
// reach. Costs count cells rather than floor units, scaled by the weight and by blockedCost for
// blocked cells.
std::vector<Vec2> FindGridPath(const PlanGrid& g, Vec2 from,
                               const std::function<bool(int i, int k)>& isGoal,
                               const GridSearch& how) {
  int si, sk;
  g.CellOf(from, si, sk);
  if (!g.Inside(si, sk)) return {};
  const size_t n = g.blocked.size();
  std::vector<float> dist(n, 1e30f);
  std::vector<int> prev(n, -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  const int start = g.Index(si, sk);
  dist[size_t(start)] = 0;
  open.push({0, start});
  const bool startBlocked = g.blocked[size_t(start)] != 0;
  const bool escaping = startBlocked && how.startEscape > 0;
  int goal = -1;
  while (!open.empty()) {
    auto [d, c] = open.top();
    open.pop();
    // A cell is queued again whenever a cheaper way to it is found; this skips the outdated
    // entries.
    if (d > dist[size_t(c)]) continue;
    const int ci = c % g.nx, ck = c / g.nx;
    if (isGoal(ci, ck)) {
      goal = c;
      break;
    }
    for (int dk = -1; dk <= 1; ++dk)
      for (int di = -1; di <= 1; ++di) {
        if (!di && !dk) continue;
        const int ni = ci + di, nk = ck + dk;
        if (!g.Inside(ni, nk)) continue;
        const int nc = g.Index(ni, nk);
        const bool blocked = g.blocked[size_t(nc)] != 0;
        // Blocked cells are entered only as a goal, or on the way out of a blocked start.
        const bool nearStart =
            std::abs(ni - si) <= how.startEscape && std::abs(nk - sk) <= how.startEscape;
        // Escape steps must also leave from a blocked cell, so once the path reaches free floor it
        // can't go back into blocked cells, except to enter a goal.
        if (blocked && !isGoal(ni, nk) && !(escaping && nearStart && g.blocked[size_t(c)]))
          continue;
        if (di && dk && (g.Blocked(ci + di, ck) || g.Blocked(ci, ck + dk)) && !escaping) continue;
        const float step = (di && dk) ? 1.4142f : 1.0f;
        const float w = how.weight ? how.weight(g.Centre(ni, nk)) : 1.0f;
        // With the default factors, a diagonal step into a blocked cell costs 1.4142 * 4 = 5.6568,
        // so an escape favours the shortest way out.
        const float nd = d + step * (blocked ? how.blockedCost : 1.0f) * w;
        if (nd < dist[size_t(nc)]) {
          dist[size_t(nc)] = nd;
          prev[size_t(nc)] = c;
          open.push({nd, nc});
        }
      }
  }
  if (goal < 0) return {};
  std::vector<Vec2> path;
  // The start's prev stays -1, which ends the walk back from the goal.
  for (int c = goal; c >= 0; c = prev[size_t(c)]) path.push_back(g.Centre(c % g.nx, c / g.nx));
  std::reverse(path.begin(), path.end());
  path.front() = from;
  return path;
}

std::vector<Vec2> FindGridPath(const PlanGrid& g, Vec2 from, Vec2 to, const GridSearch& how) {
  int ti, tk;
  g.CellOf(to, ti, tk);
  if (!g.Inside(ti, tk)) return {};
  std::vector<Vec2> path = FindGridPath(
      g, from, [ti, tk](int i, int k) { return i == ti && k == tk; }, how);
  if (!path.empty()) path.back() = to;
  return path;
}

std::vector<Vec2> PullPath(const PlanGrid& g, const std::vector<Vec2>& path,
                           const std::function<bool(size_t from, size_t to)>& shortcut) {
  if (path.size() < 3) return path;
  std::vector<Vec2> pulled{path.front()};
  size_t i = 0;
  while (i + 1 < path.size()) {
    size_t j = i + 1;
    // Candidates are tried from the far end, and the next point is taken untested if none passes,
    // so the loop always advances. With five points where 0 to 4 fails but 0 to 3 passes, the
    // result is points 0, 3 and 4.
    for (size_t k = path.size() - 1; k > i + 1; --k) {
      if (shortcut ? shortcut(i, k) : g.Clear(path[i], path[k])) {
        j = k;
        break;
      }
    }
    pulled.push_back(path[j]);
    i = j;
  }
  return pulled;
}

}  // namespace mischief
