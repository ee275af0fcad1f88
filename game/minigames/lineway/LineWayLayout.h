#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::lineway {

// One line-way level as data. The ground is the x-z plane (y = 0); screen up is +z.

// A character's body radius: it is caught where it comes this close to a guard's disc.
inline constexpr float WALKER_RADIUS = 0.25f;

// The drawable ground: a rectangle by its centre and full size (x, z).
struct LineWayArea {
  eng::Vec2 center{0.0f};
  eng::Vec2 size{6.0f, 10.0f};
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::OPTIONAL), v("size", size, dataset::REQUIRED);
  }
  bool Contains(eng::Vec2 p, float margin = 0.0f) const;
};

// One character: where it stands, where it must go, and how it looks.
struct LineWaySet {
  eng::Vec2 start{0.0f};
  float startRadius = 0.5f;
  eng::Vec2 goal{0.0f};
  float goalRadius = 0.6f;
  template <class V>
  void Visit(V&& v) {
    v("start", start, dataset::REQUIRED), v("startRadius", startRadius, dataset::OPTIONAL),
        v("goal", goal, dataset::REQUIRED), v("goalRadius", goalRadius, dataset::OPTIONAL);
  }
};

// A guard standing in the way; a character that comes within its radius (plus the character's
// own) is caught.
struct LineWayEnemy {
  eng::Vec2 at{0.0f};
  float facing = 180.0f;  // degrees about y; 0 faces +z, 180 faces the camera
  float radius = 0.6f;
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("facing", facing, dataset::OPTIONAL),
        v("radius", radius, dataset::OPTIONAL);
  }
};

struct LineWayCamera {
  eng::Vec3 position{0.0f, 11.0f, -6.5f};
  eng::Vec3 lookAt{0.0f, 0.0f, 0.5f};
  float fieldOfView = 50.0f;  // vertical, at a 9:16 screen; narrower screens widen it
  template <class V>
  void Visit(V&& v) {
    v("position", position, dataset::OPTIONAL), v("lookAt", lookAt, dataset::OPTIONAL),
        v("fieldOfView", fieldOfView, dataset::OPTIONAL);
  }
};

struct LineWayLayout {
  LineWayArea area;
  std::vector<LineWaySet> sets;  // at least one
  std::vector<LineWayEnemy> enemies;
  LineWayCamera camera;
  template <class V>
  void Visit(V&& v) {
    v("area", area, dataset::REQUIRED), v("sets", sets, dataset::REQUIRED),
        v("enemies", enemies, dataset::OPTIONAL), v("camera", camera, dataset::OPTIONAL);
  }
  // Rejects a level that cannot be played or won: no characters, sizes that are not positive,
  // discs off the ground or overlapping, a start or goal inside a guard's reach, and a
  // character with no way from its start to its goal past the guards (the solver's verdict).
  void Check(const Where& w) const;
};

}  // namespace mischief::lineway
