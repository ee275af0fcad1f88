/*
 * Checks a course read from data and works out where the character can pass at a given z. Check
 * relies on FreeLanes, which the autoplay also steers by, so an accepted course has a wide enough
 * lane at each obstacle's own z.
 */
#include "game/minigames/runaway/RunCourse.h"

#include <algorithm>
#include <cmath>

namespace mischief::runaway {

void CourseObstacle::Check(const Where& w) const {
  // The middle may lie up to 0.5 outside the character's range, so an obstacle can jut in from the
  // side.
  CheckRange(x, -WIDTH_RANGE - 0.5f, WIDTH_RANGE + 0.5f, w.At("x"));
  CheckRange(width, 0.3f, 2 * WIDTH_RANGE, w.At("width"));
  if (look != "crate" && look != "cone" && look != "barrier")
    w.At("look").Fail("expected \"crate\", \"cone\" or \"barrier\"");
}

void RunCourse::Check(const Where& w) const {
  // Later limits build on earlier ones: the goal on length, then the marker and tutorial on the
  // goal.
  CheckPositive(length, w.At("length"));
  CheckRange(goal.z, 1.0f, length, w.At("goal").At("z"));
  CheckRange(goalMarker.x, -WIDTH_RANGE, WIDTH_RANGE, w.At("goalMarker").At("x"));
  CheckRange(goalMarker.z, goal.z, length + 10.0f, w.At("goalMarker").At("z"));
  CheckRange(tutorial.z, 1.0f, goal.z, w.At("tutorial").At("z"));
  CheckNotEmpty(obstacles.size(), w.At("obstacles"));
  for (size_t i = 0; i < obstacles.size(); ++i) {
    const Where at = w.At("obstacles").At(i);
    // The lesson comes before the first obstacle, and nothing stands past the goal line.
    if (!(obstacles[i].z - OBSTACLE_DEPTH > tutorial.z + 1.0f))
      at.At("z").Fail("must lie beyond the tutorial zone");
    if (!(obstacles[i].z + OBSTACLE_DEPTH < goal.z)) at.At("z").Fail("must lie before the goal");
    bool wide = false;
    for (const auto& [lo, hi] : FreeLanes(obstacles[i].z)) wide = wide || hi - lo >= LANE_SLACK;
    if (!wide) at.Fail("leaves no free lane the character's width at its row");
  }
  for (size_t i = 0; i < clears.size(); ++i)
    CheckRange(clears[i].z, 0.0f, goal.z, w.At("clears").At(i).At("z"));
}

// Lanes are for the character's middle, so each obstacle is widened by half a character on both
// sides. One of width 1 at x 0 blocks -0.8 to 0.8, leaving -1.5 to -0.8 and 0.8 to 1.5.
std::vector<std::pair<float, float>> RunCourse::FreeLanes(float z) const {
  std::vector<std::pair<float, float>> blocked;
  for (const CourseObstacle& o : obstacles)
    if (std::abs(o.z - z) < OBSTACLE_DEPTH)
      blocked.emplace_back(o.x - o.width * 0.5f - CHARACTER_WIDTH * 0.5f,
                           o.x + o.width * 0.5f + CHARACTER_WIDTH * 0.5f);
  // Sorted by left edge, so one sweep can merge overlapping blocks.
  std::sort(blocked.begin(), blocked.end());
  std::vector<std::pair<float, float>> free;
  float from = -WIDTH_RANGE;
  for (const auto& [lo, hi] : blocked) {
    if (lo > from) free.emplace_back(from, std::min(lo, WIDTH_RANGE));
    from = std::max(from, hi);
    if (from >= WIDTH_RANGE) break;
  }
  if (from < WIDTH_RANGE) free.emplace_back(from, WIDTH_RANGE);
  return free;
}

}  // namespace mischief::runaway
