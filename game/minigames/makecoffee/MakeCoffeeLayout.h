#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::makecoffee {

// The scene's frame, in world units: the ground fills x in [-HALF_WIDTH, HALF_WIDTH] and y in
// [GROUND_BOTTOM, GROUND_TOP]; emitters pour from EMITTER_Y; the cup stands on CUP_BOTTOM.
inline constexpr float HALF_WIDTH = 4.0f;
inline constexpr float GROUND_BOTTOM = 1.5f;
inline constexpr float GROUND_TOP = 8.5f;
inline constexpr float EMITTER_Y = 10.5f;
inline constexpr float CUP_BOTTOM = -2.2f;
inline constexpr float CUP_HALF_WIDTH = 0.8f;
inline constexpr float CUP_HEIGHT = 1.5f;
inline constexpr float CUT_RADIUS = 0.45f;  // the finger's cut

// An emitter at the top: its x, whether it pours plain water, and the way a channel runs from
// under it to the cup (the bot carves it; the check keeps it clear of the rocks).
struct LayoutEmitter {
  float x = 0.0f;
  bool water = false;
  std::vector<eng::Vec2> path;
  template <class V>
  void Visit(V&& v) {
    v("x", x, dataset::REQUIRED), v("water", water, dataset::OPTIONAL),
        v("path", path, dataset::REQUIRED);
  }
};

// A stone in the ground the finger cannot carve (a box by its centre and size).
struct LayoutRock {
  eng::Vec2 center{0.0f};
  eng::Vec2 size{1.0f};
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("size", size, dataset::REQUIRED);
  }
};

// A hole carved into the ground at the start.
struct LayoutHole {
  eng::Vec2 center{0.0f};
  float radius = 0.5f;
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("radius", radius, dataset::REQUIRED);
  }
};

// One make-coffee level (assets/makecoffee/<name>.json).
struct MakeCoffeeLayout {
  std::vector<LayoutEmitter> emitters;
  std::vector<LayoutRock> rocks;
  std::vector<LayoutHole> holes;
  float cupX = 0.0f;
  // Heights of the checkpoints down the liquid's way (each a band across the scene).
  std::vector<float> checkpoints;
  template <class V>
  void Visit(V&& v) {
    v("emitters", emitters, dataset::REQUIRED), v("rocks", rocks, dataset::OPTIONAL),
        v("holes", holes, dataset::OPTIONAL), v("cupX", cupX, dataset::REQUIRED),
        v("checkpoints", checkpoints, dataset::OPTIONAL);
  }
  // Emitters over the ground, the cup inside the scene, rocks inside the ground, holes that do
  // not open the ground through, and each path running from under its emitter through the
  // ground to over the cup, clear of every rock.
  void Check(const Where& w) const;
  // Whether a point lies inside a rock widened by `margin`.
  bool InRock(eng::Vec2 p, float margin) const;
};

}  // namespace mischief::makecoffee
