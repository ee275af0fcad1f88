#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Math.h"
#include "game/minigames/lineway/LineWayLayout.h"
#include "game/toolkit/PlanGrid.h"

namespace mischief::lineway {

// The cell of the solver's grid, in world units.
inline constexpr float SOLVER_CELL = 0.05f;

// The ground of a layout as a grid for one walker: cells whose centre is off the drawable area
// (less the walker's radius) or within a
// guard's disc widened by the walker's radius (and one cell more, so every point of a free cell
// is clear) are blocked.
PlanGrid WalkGrid(const LineWayLayout& layout);

// A way for character `set` from its start to its goal: straight runs from the start's centre
// to a point inside the goal disc and on to the goal's centre (where a path that reaches the
// goal ends), every point clear of the guards. Nothing when there is none.
std::optional<std::vector<eng::Vec2>> SolveWalk(const LineWayLayout& layout, size_t set);

// Whether a walk along `points` (in order, as the character follows them) stays clear of every
// guard.
bool WalkClear(const LineWayLayout& layout, const std::vector<eng::Vec2>& points);

}  // namespace mischief::lineway
