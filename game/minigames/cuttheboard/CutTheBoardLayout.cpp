/*
 * Checks a cut-the-board level and maps hazard types to and from the names used in level data.
 * CutTheBoardLayout::Check goes through the character, door, blocks, planks and swipes, while
 * CutHazard::Check tests a single hazard. Both pass a Where path that grows with At, so a failure
 * points at the exact field and index. The builders rely on these rules, for instance on there
 * being a first swipe to draw.
 */
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"

#include <glm/geometric.hpp>

namespace mischief::cuttheboard {

namespace {
void CheckInView(eng::Vec2 p, const Where& w) {
  CheckRange(p.x, -HALF_WIDTH, HALF_WIDTH, w.At(0));
  CheckRange(p.y, 0.0f, HEIGHT, w.At(1));
}
void CheckFacing(float facing, const Where& w) {
  // Comparing floats exactly works here because 1 and -1 are both represented without rounding.
  if (facing != 1.0f && facing != -1.0f) w.Fail("expected 1 or -1");
}
}  // namespace

void Read(const json& j, HazardType& out, const Where& w) {
  // These names must match the ones HazardName returns, so a new type needs an entry in both.
  ReadName(j, out,
           {{"Dog", HazardType::Dog},
            {"Gunman", HazardType::Gunman},
            {"Cannon", HazardType::Cannon},
            {"Saw", HazardType::Saw},
            {"Needle", HazardType::Needle},
            {"Fire", HazardType::Fire},
            {"Spring", HazardType::Spring},
            {"Stopper", HazardType::Stopper}},
           w);
}

const char* HazardName(HazardType type) {
  switch (type) {
    case HazardType::Dog:
      return "Dog";
    case HazardType::Gunman:
      return "Gunman";
    case HazardType::Cannon:
      return "Cannon";
    case HazardType::Saw:
      return "Saw";
    case HazardType::Needle:
      return "Needle";
    case HazardType::Fire:
      return "Fire";
    case HazardType::Spring:
      return "Spring";
    case HazardType::Stopper:
      return "Stopper";
  }
  // Reached only by a value outside the enumeration, since each listed type returns above.
  return "?";
}

void CutHazard::Check(const Where& w) const {
  CheckInView(position, w.At("position"));
  CheckFacing(facing, w.At("facing"));
  CheckPositive(size.x, w.At("size").At(0));
  CheckPositive(size.y, w.At("size").At(1));
  // Only the fields a type depends on are tested, so a needle may carry any speed or span.
  switch (type) {
    case HazardType::Dog:
    case HazardType::Gunman:
      CheckPositive(speed, w.At("speed"));
      break;
    case HazardType::Cannon:
      CheckPositive(speed, w.At("speed"));
      CheckPositive(coolTime, w.At("coolTime"));
      break;
    case HazardType::Saw:
      // The saw's blend divides by its span.
      CheckPositive(span, w.At("span"));
      CheckInView(end, w.At("end"));
      break;
    case HazardType::Spring:
      CheckPositive(power, w.At("power"));
      break;
    default:
      break;
  }
}

void CutTheBoardLayout::Check(const Where& w) const {
  CheckInView(player, w.At("player"));
  CheckInView(door, w.At("door"));
  CheckFacing(facing, w.At("facing"));
  CheckNotEmpty(planks.size(), w.At("planks"));
  CheckNotEmpty(swipes.size(), w.At("swipes"));
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Where b = w.At("blocks").At(i);
    CheckPositive(blocks[i].size.x, b.At("size").At(0));
    CheckPositive(blocks[i].size.y, b.At("size").At(1));
    // Walls and floors may reach past the view, so their centres get a wider range: x from -9 to 9
    // and y from -14 to 28.
    CheckRange(blocks[i].center.x, -2 * HALF_WIDTH, 2 * HALF_WIDTH, b.At("center").At(0));
    CheckRange(blocks[i].center.y, -HEIGHT, 2 * HEIGHT, b.At("center").At(1));
  }
  for (size_t i = 0; i < planks.size(); ++i) {
    const Where p = w.At("planks").At(i);
    CheckInView(planks[i].center, p.At("center"));
    // Written as a negated "greater than" so that a NaN length fails too, as does exactly 0.25.
    if (!(planks[i].length > MIN_PLANK))
      p.At("length").Fail("a plank must be longer than " + std::to_string(MIN_PLANK));
  }
  int last = 0;
  for (size_t i = 0; i < swipes.size(); ++i) {
    const Where s = w.At("swipes").At(i);
    // Frames may repeat but not go back, starting from 0: 10, 10, 30 passes and 30, 10 fails.
    CheckAtLeast(swipes[i].frame, last, s.At("frame"));
    last = swipes[i].frame;
    CheckInView(swipes[i].from, s.At("from"));
    CheckInView(swipes[i].to, s.At("to"));
    if (glm::length(swipes[i].to - swipes[i].from) < 0.1f) s.At("to").Fail("a swipe of no length");
  }
}

}  // namespace mischief::cuttheboard
