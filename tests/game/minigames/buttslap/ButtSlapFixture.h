#pragma once
#include "engine/input/Input.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/ButtSlapStageManager.h"
#include "game/minigames/buttslap/RegisterButtSlap.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::buttslap::testing {

using mischief::testing::InjectedFinger;

// The game scene over a catalogue of butt-slap stages (see KindFixture), with a finger on the
// play field.
class ButtSlapFixture : public mischief::testing::KindFixture<ButtSlapStageManager> {
 protected:
  ButtSlapFixture() : KindFixture(&RegisterButtSlap) {}

  using KindFixture::Tap;
  eng::Vec2 PlayField() const { return {270.0f, 560.0f}; }
  void Press() { world.System<eng::Input>().Inject(0, eng::PointerAction::Down, PlayField()); }
  void Release() { world.System<eng::Input>().Inject(0, eng::PointerAction::Up, PlayField()); }
  void Tap() {
    Press();
    world.Frame();
    Release();
    world.Frame();
  }
};

}  // namespace mischief::buttslap::testing
