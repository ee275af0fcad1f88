#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/minigames/shuffle/BugGameManager.h"
#include "game/minigames/shuffle/RegisterShuffle.h"
#include "game/minigames/shuffle/ShuffleAutoplay.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::shuffle::testing {

// The game scene over a catalogue of shuffle stages (see MiniGameFixture), with a finger that
// picks insects from the menu and taps boxes.
class ShuffleFixture : public mischief::testing::MiniGameFixture {
 protected:
  ShuffleFixture() : MiniGameFixture(&RegisterShuffle, "shuffle") {}

  static ShuffleDataSet Stage(std::vector<ShuffleList> swaps, int target = 0) {
    ShuffleDataSet d;
    d.shuffleLists = std::move(swaps);
    d.TargetIndex = target;
    return d;
  }
  void StartWith(const std::vector<ShuffleDataSet>& stages) {
    StageCatalogue catalogue;
    for (const ShuffleDataSet& s : stages) {
      StageData entry;
      entry._type = StageType::Shuffle;
      entry.SetDataSet(s);
      catalogue.stages.push_back(entry);
    }
    Start(catalogue);
  }

  BugGameManager& Game() {
    BugGameManager* g = BugGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  BoxesManager& Boxes() { return *Game().boxManager; }
  eng::GameObject& Box(int i) { return *Boxes().boxes.at(static_cast<size_t>(i)); }

  void TapAt(eng::Vec2 p) {
    finger.Tap(p);
    Frame();
    Frame();
  }
  // Taps the menu's button of insect i once the buttons have popped in.
  void ChooseInsect(size_t i) {
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 3.0));
    RunFor(0.6);
    const auto& buttons = Game().gameUI->selectableElementList;
    ASSERT_LT(i, buttons.size());
    TapAt(buttons[i]->gameObject().GetComponent<eng::RectTransform>()->ScreenCenter());
  }
  eng::Vec2 ScreenOf(const eng::Vec3& world) {
    const eng::Vec3 s = Game().GameCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void TapBox(int i) { TapAt(ScreenOf(Box(i).transform().position())); }
  // Chooses the first insect and runs until the boxes wait for the tap.
  void RunToTap(const ShuffleDataSet& stage) {
    StartWith({stage});
    ChooseInsect(0);
    ASSERT_TRUE(RunUntil([this] { return Game().mode == BugGameManager::State::game; }, 20.0));
  }
  bool GetBool(const eng::Ref<eng::Animator>& a, const char* name) { return a->GetBool(name); }
};

}  // namespace mischief::shuffle::testing
