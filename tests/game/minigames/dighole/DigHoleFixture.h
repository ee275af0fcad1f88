#pragma once
#include "engine/scene/Camera.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/minigames/dighole/DigHoleGameUI.h"
#include "game/minigames/dighole/DigHoleStageManager.h"
#include "game/minigames/dighole/DigWithMouse.h"
#include "game/minigames/dighole/PrankItemDragger.h"
#include "game/minigames/dighole/RegisterDigHole.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::dighole::testing {

using mischief::testing::InjectedFinger;

// The game scene over a catalogue of dig-hole stages (see KindFixture), with a finger that
// touches the ground by its offset from the hole.
class DigHoleFixture : public mischief::testing::KindFixture<DigHoleStageManager> {
 protected:
  DigHoleFixture() : KindFixture(&RegisterDigHole) {}

  // One stage with this victim.
  void StartWithVictim(int target) {
    DigHoleDataSet d;
    d.TargetIndex = target;
    StartWith({d});
  }

  DigHoleGameUI& Ui() { return *Game().inGameUI; }
  PrankItemDragger& Dragger() { return *Game().dragger; }
  eng::Camera& Cam() { return *Game().digger->cam; }

  // Runs until the digging may begin (the intro ends).
  void RunToDig() {
    while (Game().gameState() != GameState::Playing && Since() < 10) Frame();
    ASSERT_EQ(Game().gameState(), GameState::Playing);
  }

  // The window pixel showing a world point `offset` from the hole's centre, on the ground.
  eng::Vec2 ScreenAtHole(eng::Vec3 offset = eng::Vec3(0.0f)) {
    const eng::Vec3 s = Cam().WorldToScreenPoint(Game().HoleCentre() + offset);
    return {s.x, s.y};
  }
  // Holds the finger on the ground at `offset` from the hole (down on the first call).
  void TouchAt(eng::Vec3 offset) {
    if (finger.IsDown())
      finger.Move(ScreenAtHole(offset));
    else
      finger.Down(ScreenAtHole(offset));
  }
  void Lift() {
    if (finger.IsDown()) finger.Up(ScreenAtHole());
  }
  // Digs the hole by the cell rule (rows across the hole) and runs into the put phase.
  void DigThrough() {
    RunToDig();
    const float r = Game().digRadius * 0.95f;
    auto digging = [this] { return Game().gamephase == DigHoleGameManager::GamePhase::Dig; };
    for (int pass = 0; pass < 4 && digging(); ++pass) {
      for (float z = -r; z <= r && digging(); z += 0.1f) {
        for (float x = -r; x <= r && digging(); x += 0.1f) {
          if (x * x + z * z >= r * r) continue;
          TouchAt(eng::Vec3(x, 0, z));
          Frame();
        }
      }
    }
    Lift();
    Frame();
    ASSERT_EQ(Game().gamephase, DigHoleGameManager::GamePhase::Put);
  }
  // Waits for the item buttons to finish popping in.
  void SettleButtons() { RunFor(0.7); }
};

}  // namespace mischief::dighole::testing
