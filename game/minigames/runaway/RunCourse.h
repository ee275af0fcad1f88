#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::runaway {

inline constexpr float WIDTH_RANGE = 1.5f;      // the character's x stays within this
inline constexpr float CHARACTER_WIDTH = 0.6f;  // for touches and free lanes
inline constexpr float OBSTACLE_DEPTH = 0.6f;
inline constexpr float LANE_SLACK = 0.2f;  // room to spare in every free lane

// An obstacle across part of the course: its middle x, its z and its width.
struct CourseObstacle {
  float x = 0.0f;
  float z = 0.0f;
  float width = 1.0f;
  std::string look = "crate";  // "crate", "cone" or "barrier"
  template <class V>
  void Visit(V&& v) {
    v("x", x, dataset::REQUIRED), v("z", z, dataset::REQUIRED),
        v("width", width, dataset::OPTIONAL), v("look", look, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// A zone across the whole course at z.
struct CourseZone {
  float z = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("z", z, dataset::REQUIRED);
  }
};

struct CourseMarker {
  float x = 0.0f;
  float z = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("x", x, dataset::REQUIRED), v("z", z, dataset::REQUIRED);
  }
};

// One course (assets/runaway/<name>.json): the course runs from z 0 to `length`; the tutorial
// zone pauses for the swipe lesson, clear zones push the chaser back, the goal zone ends the run
// and the character then runs to the goal marker.
struct RunCourse {
  float length = 0.0f;
  CourseZone tutorial;
  std::vector<CourseObstacle> obstacles;
  std::vector<CourseZone> clears;
  CourseZone goal;
  CourseMarker goalMarker;
  template <class V>
  void Visit(V&& v) {
    v("length", length, dataset::REQUIRED), v("tutorial", tutorial, dataset::REQUIRED),
        v("obstacles", obstacles, dataset::REQUIRED), v("clears", clears, dataset::OPTIONAL),
        v("goal", goal, dataset::REQUIRED), v("goalMarker", goalMarker, dataset::REQUIRED);
  }
  void Check(const Where& w) const;

  // The x ranges the character's middle can take without touching an obstacle whose depth
  // overlaps z (the whole range when none does), left to right.
  std::vector<std::pair<float, float>> FreeLanes(float z) const;
};

}  // namespace mischief::runaway
