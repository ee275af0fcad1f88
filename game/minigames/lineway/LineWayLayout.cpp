#include "game/minigames/lineway/LineWayLayout.h"

#include "game/minigames/lineway/LineWaySolver.h"

namespace mischief::lineway {

using eng::Vec2;

bool LineWayArea::Contains(Vec2 p, float margin) const {
  const Vec2 half = size * 0.5f + Vec2(margin);
  return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

namespace {
void CheckOnGround(const LineWayArea& area, Vec2 p, const Where& w) {
  if (!area.Contains(p, -WALKER_RADIUS))
    w.Fail("lies off the drawable area (a character there would stand over its edge)");
}
void CheckApart(Vec2 a, float ra, Vec2 b, float rb, const Where& w, const std::string& what) {
  if (glm::length(a - b) < ra + rb) w.Fail("overlaps " + what);
}
}  // namespace

void LineWayLayout::Check(const Where& w) const {
  CheckPositive(area.size.x, w.At("area").At("size").At(0));
  CheckPositive(area.size.y, w.At("area").At("size").At(1));
  // Without a character nobody can arrive, and the level could never be won.
  CheckNotEmpty(sets.size(), w.At("sets"));
  CheckPositive(camera.fieldOfView, w.At("camera").At("fieldOfView"));
  if (camera.fieldOfView >= 170.0f) w.At("camera").At("fieldOfView").Fail("expected below 170");

  for (size_t i = 0; i < enemies.size(); ++i) {
    const Where e = w.At("enemies").At(i);
    CheckPositive(enemies[i].radius, e.At("radius"));
    if (!area.Contains(enemies[i].at)) e.At("at").Fail("lies off the drawable area");
  }
  for (size_t i = 0; i < sets.size(); ++i) {
    const LineWaySet& s = sets[i];
    const Where sw = w.At("sets").At(i);
    CheckPositive(s.startRadius, sw.At("startRadius"));
    CheckPositive(s.goalRadius, sw.At("goalRadius"));
    CheckOnGround(area, s.start, sw.At("start"));
    CheckOnGround(area, s.goal, sw.At("goal"));
    // A tap finds the first start area under it: start areas apart, so each tap means one.
    for (size_t j = 0; j < i; ++j) {
      CheckApart(s.start, s.startRadius, sets[j].start, sets[j].startRadius, sw.At("start"),
                 "the start area of sets[" + std::to_string(j) + "]");
      CheckApart(s.goal, s.goalRadius, sets[j].goal, sets[j].goalRadius, sw.At("goal"),
                 "the goal area of sets[" + std::to_string(j) + "]");
    }
    for (size_t j = 0; j < sets.size(); ++j)
      CheckApart(s.start, s.startRadius, sets[j].goal, sets[j].goalRadius, sw.At("start"),
                 "the goal area of sets[" + std::to_string(j) + "]");
    for (size_t j = 0; j < enemies.size(); ++j) {
      const LineWayEnemy& e = enemies[j];
      const std::string guard = "the reach of enemies[" + std::to_string(j) + "]";
      // A character standing at its start, or walking the last stretch into its goal, must be
      // out of every guard's reach.
      CheckApart(s.start, WALKER_RADIUS, e.at, e.radius + SOLVER_CELL, sw.At("start"), guard);
      CheckApart(s.goal, s.goalRadius + WALKER_RADIUS, e.at, e.radius, sw.At("goal"), guard);
    }
    if (!SolveWalk(*this, i)) sw.Fail("has no way from its start to its goal past the enemies");
  }
}

}  // namespace mischief::lineway
