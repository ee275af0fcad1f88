#pragma once
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/RegisterButtSlap.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::buttslap::testing {

using mischief::testing::InjectedFinger;

// The game scene over a catalogue of butt-slap stages (see MiniGameFixture).
class ButtSlapFixture : public mischief::testing::MiniGameFixture {
 protected:
  ButtSlapFixture() : MiniGameFixture(&RegisterButtSlap, "slap") {}

  // Starts the game scene over butt-slap entries of (TargetIndex, PlayerIndex); the first one
  // is created at once. Interstitials are kept out of the way.
  void StartWith(const std::vector<std::pair<int, int>>& entries) {
    StageCatalogue catalogue;
    for (auto [target, player] : entries) {
      StageData entry;
      entry._type = StageType::ButtSlap;
      entry.SetDataSet(ButtSlapDataSet{target, player});
      catalogue.stages.push_back(entry);
    }
    Start(catalogue);
  }

  ButtSlapGameManager& Game() {
    ButtSlapGameManager* g = ButtSlapGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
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
