#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::dighole {

// The bot: rubs the marked spot line by line until the hole is dug, picks the first free item,
// holds it over the hole until three copies have dropped, then presses Next. The prank plays
// by itself.
class DigHoleAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  void Dig(AutoplayFinger& finger);
  void Put(AutoplayFinger& finger);

  std::vector<eng::Vec3> rubPath_;  // world points over the hole, from the hole's centre
  size_t rubIndex_ = 0;
  int wait_ = 0;  // frames before the next touch
  bool holding_ = false;
};

}  // namespace mischief::dighole
