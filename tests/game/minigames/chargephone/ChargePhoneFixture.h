#pragma once
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/minigames/chargephone/ChargePhoneDataSet.h"
#include "game/minigames/chargephone/ChargePhoneGameManager.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"
#include "game/minigames/chargephone/RegisterChargePhone.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::chargephone::testing {

// The game scene over a catalogue of charge-phone stages (see MiniGameFixture), with a finger
// that drags the plug as a player would.
class ChargePhoneFixture : public mischief::testing::MiniGameFixture {
 protected:
  ChargePhoneFixture() : MiniGameFixture(&RegisterChargePhone, "chargephone") {}

  // One stage per entry, played in entry order; a non-empty name plays that layout.
  void StartWith(const std::vector<std::string>& levels = {""}) {
    StageCatalogue catalogue;
    for (const std::string& level : levels) {
      StageData entry;
      entry._type = StageType::ChargePhone;
      entry.SetDataSet(ChargePhoneDataSet{});
      entry.level.path = level;
      catalogue.stages.push_back(entry);
    }
    Start(catalogue, [n = int(levels.size())](RemoteConfigDataStore& config) {
      config.StageIndexList.Value.clear();
      for (int i = 0; i < n; ++i) config.StageIndexList.Value.push_back(i);
    });
  }
  // Starts a stage and plays its opening through, the camera back at rest.
  void StartPlaying(const std::string& level = "") {
    StartWith({level});
    RunUntil(2.2);
    ASSERT_EQ(Game().gameState(), GameState::Playing);
  }

  ChargePhoneGameManager& Game() {
    ChargePhoneGameManager* g = ChargePhoneGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  ChargePhoneTable& Table() { return *Game().table; }
  Draggable& Plug() { return *Table().plug; }
  Connectable& Socket() { return *Table().socket->gameObject().GetComponent<Connectable>(); }

  eng::Vec2 ScreenOf(const eng::Vec3& p) {
    const eng::Vec3 s = Table().dragger->cam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // Where `p` lies on the plug's carrying plane, on screen.
  eng::Vec2 OnPlane(eng::Vec3 p) {
    p.y = Table().dragger->planePoint.y;
    return ScreenOf(p);
  }
  // A finger presses on the plug, moves in steps to `to` and lets go.
  void DragPlug(eng::Vec2 to) {
    const eng::Vec2 from = ScreenOf(Plug().transform().position());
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
};

}  // namespace mischief::chargephone::testing
