#pragma once
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "game/minigames/match3d/Match3DAutoplay.h"
#include "game/minigames/match3d/Match3DGameManager.h"
#include "game/minigames/match3d/Match3DProps.h"
#include "game/minigames/match3d/RegisterMatch3D.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::match3d::testing {

// The game scene over a catalogue of match-3D stages (see MiniGameFixture), with a finger that
// drags objects onto the slots.
class Match3DFixture : public mischief::testing::MiniGameFixture {
 protected:
  Match3DFixture() : MiniGameFixture(&RegisterMatch3D, "match3d") {}

  static Match3DDataSet Stage(const std::vector<std::string>& names) {
    Match3DDataSet d;
    for (const std::string& n : names) d.ObjectPrefabs.push_back({Match3DProps::PathOf(n)});
    return d;
  }
  void StartWith(const std::vector<Match3DDataSet>& stages, uint64_t seed = 1) {
    eng::Random::Global().Seed(seed);
    StageCatalogue catalogue;
    for (const Match3DDataSet& s : stages) {
      StageData entry;
      entry._type = StageType::Match3D;
      entry.SetDataSet(s);
      catalogue.stages.push_back(entry);
    }
    Start(catalogue);
  }
  void Play(const Match3DDataSet& stage, uint64_t seed = 1) {
    StartWith({stage}, seed);
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 3.0));
  }

  // The bot plays the stage from its start to the clear screen within a game minute, through
  // the finger only, with no error and no loss on the way.
  void ExpectTheBotClears(const Match3DDataSet& stage, uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    events.clear();
    Play(stage, seed);
    Match3DAutoplay bot;
    EXPECT_TRUE(RunUntil(
        [&] {
          bot.Step(world, finger);
          return Count("clear_shown") > 0;
        },
        60.0));
    EXPECT_EQ(Count("error"), 0);
    EXPECT_EQ(Count("fail_shown"), 0);
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    Frame();
  }

  Match3DGameManager& Game() {
    Match3DGameManager* g = Match3DGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  Match3DObjectChecker& Checker() { return *Game().objectsChecker; }
  eng::Vec2 ScreenOf(eng::Vec3 world) {
    const eng::Vec3 s = Game()._camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Where the finger hint points, and where it would over a world point (its parent's space).
  eng::Vec2 HintAt() {
    return Game().finger->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition;
  }
  eng::Vec2 HintPointOver(eng::Vec3 world) {
    return FingerHint::LocalPointOf(*Game()._hintArea->GetComponent<eng::RectTransform>(),
                                    *Game()._camera, world);
  }
  // The first object of each pair, in the order made.
  std::vector<Match3DObject*> Firsts() {
    std::vector<Match3DObject*> out;
    for (size_t i = 0; i < Game().pairs.size(); i += 2) out.push_back(Game().pairs[i].first.Get());
    return out;
  }
  // Drags `object` onto a slot by the finger (over the dragger's plane) and waits for the drop
  // to settle.
  void DragTo(Match3DObject& object, const Connectable& slot) {
    eng::Vec3 goal = slot.transform().position();
    goal.y = Game().dragger->planePoint.y;
    const eng::Vec2 a = ScreenOf(object.transform().position()), b = ScreenOf(goal);
    finger.Down(a);
    Frame();
    for (int i = 1; i <= 12; ++i) {
      finger.Move(a + (b - a) * (static_cast<float>(i) / 12));
      Frame();
    }
    finger.Up(b);
    Frame();
    RunFor(0.35);  // the snap
  }
};

}  // namespace mischief::match3d::testing
