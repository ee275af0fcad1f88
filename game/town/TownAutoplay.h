#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief {

// The town's bot: buys while the balance covers the next item, then leaves through the close
// button, touching the buttons like a player. It never takes an item for an advertisement.
class TownAutoplay final : public AutoplayStrategy {
 public:
  // Frames between two taps, so each tap's effects (a new price, a scene load) are seen.
  static constexpr int FRAMES_BETWEEN_TAPS = 20;

  void Step(eng::World& world, AutoplayFinger& finger) override;
  int Taps() const { return taps_; }

 private:
  int wait_ = 0;
  int taps_ = 0;
};

// Registers the bot under the town scene's name.
void RegisterTownAutoplay();

}  // namespace mischief
