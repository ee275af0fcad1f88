#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::cuttheboard {

// One cut-the-board level as data, seen from the side: x to the right, y up (metres), every
// body on the plane z = 0. The camera shows x in [-HALF_WIDTH, HALF_WIDTH] and y in [0, HEIGHT].
inline constexpr float HALF_WIDTH = 4.5f;
inline constexpr float HEIGHT = 14.0f;
// Planks shorter than this are scraps (Board::scaleLimit); a level's planks must be longer.
inline constexpr float MIN_PLANK = 0.25f;

// A fixed block: a wall, a floor or a ledge. A "lock" block turns the walker whenever it meets
// it from the front, even at its feet.
struct CutBlock {
  eng::Vec2 center{0.0f};
  eng::Vec2 size{1.0f};
  bool lock = false;
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("size", size, dataset::REQUIRED),
        v("lock", lock, dataset::OPTIONAL);
  }
};

// A plank: its centre, length and slant (degrees, counter-clockwise), hinged to the world at
// either end or at none (then it rests where it falls).
struct CutPlank {
  eng::Vec2 center{0.0f};
  float length = 1.0f;
  float angle = 0.0f;
  bool leftHinge = false;
  bool rightHinge = false;
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("length", length, dataset::REQUIRED),
        v("angle", angle, dataset::OPTIONAL), v("leftHinge", leftHinge, dataset::OPTIONAL),
        v("rightHinge", rightHinge, dataset::OPTIONAL);
  }
};

enum class HazardType { Dog, Gunman, Cannon, Saw, Needle, Fire, Spring, Stopper };
void Read(const json& j, HazardType& out, const Where& w);
const char* HazardName(HazardType type);

// A threat or a device. `facing` is +1 (right) or -1 (left) for dogs, gunmen and cannons;
// `speed` is a dog's run and a shot's flight (m/s); `coolTime` a cannon's pause between shots;
// a saw runs from `position` to `end` and back, `span` seconds each way; `size` is the extent
// of needles, fire and stoppers; a spring throws along `angle` (degrees from up) at `power`.
struct CutHazard {
  HazardType type = HazardType::Needle;
  eng::Vec2 position{0.0f};
  float facing = 1.0f;
  float speed = 2.0f;
  float coolTime = 0.6f;
  eng::Vec2 end{0.0f};
  float span = 1.0f;
  eng::Vec2 size{1.0f, 0.3f};
  float angle = 0.0f;
  float power = 10.0f;
  bool chasing = true;
  template <class V>
  void Visit(V&& v) {
    v("type", type, dataset::REQUIRED), v("position", position, dataset::REQUIRED),
        v("facing", facing, dataset::OPTIONAL), v("speed", speed, dataset::OPTIONAL),
        v("coolTime", coolTime, dataset::OPTIONAL), v("end", end, dataset::OPTIONAL),
        v("span", span, dataset::OPTIONAL), v("size", size, dataset::OPTIONAL),
        v("angle", angle, dataset::OPTIONAL), v("power", power, dataset::OPTIONAL),
        v("chasing", chasing, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// An intended swipe: from one world point to another, `frame` frames after play begins.
struct CutSwipe {
  int frame = 0;
  eng::Vec2 from{0.0f};
  eng::Vec2 to{0.0f};
  template <class V>
  void Visit(V&& v) {
    v("frame", frame, dataset::REQUIRED), v("from", from, dataset::REQUIRED),
        v("to", to, dataset::REQUIRED);
  }
};

struct CutTheBoardLayout {
  eng::Vec2 player{0.0f};  // the character's feet
  float facing = 1.0f;     // +1 walks right first, -1 left
  eng::Vec2 door{0.0f};    // the door's foot
  std::vector<CutBlock> blocks;
  std::vector<CutPlank> planks;
  std::vector<CutHazard> hazards;
  std::vector<CutSwipe> swipes;
  template <class V>
  void Visit(V&& v) {
    v("player", player, dataset::REQUIRED), v("facing", facing, dataset::OPTIONAL),
        v("door", door, dataset::REQUIRED), v("blocks", blocks, dataset::REQUIRED),
        v("planks", planks, dataset::REQUIRED), v("hazards", hazards, dataset::OPTIONAL),
        v("swipes", swipes, dataset::REQUIRED);
  }
  // Rejects what cannot be played: no plank or no swipe, planks no longer than a scrap, blocks
  // of no size, anything outside the view, facings other than +1 or -1, a saw with no span,
  // shots and cool-downs of no speed or time, swipes of no length or out of order.
  void Check(const Where& w) const;
};

}  // namespace mischief::cuttheboard
