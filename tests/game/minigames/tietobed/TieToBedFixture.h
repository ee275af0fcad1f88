#pragma once
#include <vector>

#include "engine/input/Input.h"
#include "game/minigames/tietobed/RegisterTieToBed.h"
#include "game/minigames/tietobed/TieToBedGameManager.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::tietobed::testing {

// The game scene over a catalogue of tie-to-bed stages (see MiniGameFixture), with a finger that
// drags strap ends as a player would.
class TieToBedFixture : public mischief::testing::MiniGameFixture {
 protected:
  // When the opening hands over to play.
  static constexpr double PLAYING_AT = 3.0;

  TieToBedFixture() : MiniGameFixture(&RegisterTieToBed, "tietobed") {}

  void StartWith(const std::vector<int>& targets) {
    StageCatalogue catalogue;
    for (int target : targets) {
      StageData entry;
      entry._type = StageType::TieToBed;
      entry.SetDataSet(TieToBedDataSet{target});
      catalogue.stages.push_back(entry);
    }
    Start(catalogue);
  }
  // Starts one stage and plays its opening through.
  void StartPlaying(int target = 0) {
    StartWith({target});
    RunUntil(PLAYING_AT + 2.0 / 60.0);
    ASSERT_EQ(Game().gameState(), GameState::Playing);
  }

  TieToBedGameManager& Game() {
    TieToBedGameManager* g = TieToBedGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  BeltView& Belt(size_t i) { return *Game().beltManager->_Belts.at(i); }
  Draggable& End(size_t i) { return *Belt(i).endPoint; }
  Connectable& BuckleOf(size_t i) { return *End(i).preSelectedTarget; }

  eng::Vec2 ScreenOf(const eng::Vec3& p) {
    const eng::Vec3 s = Game()._camera->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // Where `p` lies on the straps' dragging plane, on screen.
  eng::Vec2 OnPlane(eng::Vec3 p) {
    p.y = Game().beltDragger->planePoint.y;
    return ScreenOf(p);
  }
  // A finger presses on strap i's loose end, moves in steps to `to` and lets go; then the drop
  // settles.
  void DragEnd(size_t i, eng::Vec2 to) {
    const eng::Vec2 from = ScreenOf(End(i).transform().position());
    auto& input = world.System<eng::Input>();
    input.Inject(0, eng::PointerAction::Down, from);
    Frame();
    constexpr int STEPS = 8;
    for (int s = 1; s <= STEPS; ++s) {
      input.Inject(0, eng::PointerAction::Move, from + (to - from) * (float(s) / STEPS));
      Frame();
    }
    input.Inject(0, eng::PointerAction::Up, to);
    Frame();
  }
  void Settle() { RunFor(0.6); }
};

}  // namespace mischief::tietobed::testing
