#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::printer {

class PrinterGameManager;

// The bot plays as a player would, by looking: while cartridges wait beside the printer it
// drags one into a free tray; once the tubes hang ready it drags each tube's end onto the lid
// of the cartridge of the same colour. Each drag is a press on the piece, a few moves to the
// target's place on screen and a release; it waits for the piece to settle before the next.
class PrinterAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;
  // Connects a tube to a cartridge of another colour: the printer then fails.
  bool PlayToLose() override {
    lose_ = true;
    return true;
  }

 private:
  // Drags from one world point to another, both seen through the stage camera, then waits for
  // the piece to settle.
  void Drag(const PrinterGameManager& game, const eng::Vec3& from, const eng::Vec3& to);

  BotGestures gestures_;
  bool lose_ = false;
};

}  // namespace mischief::printer
