/*
 * Sets up Bubble Balls tests: a small made-up board is registered beside the shipped ones, and
 * helpers start levels and put a finger on things in the scene. A test first starts a level, then
 * turns world positions into screen points through the following camera, so touches take the same
 * pointer route as a player's. The helpers read the running game manager, so they need a started
 * level.
 */
#pragma once
#include <string>
#include <vector>

#include "game/core/LevelLayouts.h"
#include "game/core/ProgressValues.h"
#include "game/minigames/bubbleballs/Bubble.h"
#include "game/minigames/bubbleballs/BubbleBallsGameManager.h"
#include "game/minigames/bubbleballs/BubbleBallsStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterBubbleBalls();
}

namespace mischief::bubbleballs::testing {

using eng::Vec2;
using eng::Vec3;

// A floor of two bubbles under three coloured balls, a grey ball hanging below, the tub under
// it; two balls are needed.
constexpr const char* SHAFT = R"({
  "walls": [{"center": [-0.9, 9.0], "size": [0.16, 2.0]}, {"center": [0.9, 9.0], "size": [0.16, 2.0]}],
  "balls": [{"position": [-0.45, 8.9]}, {"position": [0.0, 8.9]}, {"position": [0.45, 8.9]},
            {"position": [0.0, 5.0], "active": false}],
  "rewardBalls": [{"position": [-0.45, 8.9]}, {"position": [0.0, 8.9]}, {"position": [0.45, 8.9]},
                  {"position": [0.0, 5.0]}],
  "bubbles": [{"position": [-0.42, 8.4], "radius": 0.42}, {"position": [0.42, 8.4], "radius": 0.42}],
  "goal": {"center": [0.0, 1.0], "size": [2.5, 1.2]},
  "needCount": 2, "spawnerY": 8.0, "bottomLimit": 5.2
})";

class BubbleBallsFixture : public mischief::testing::KindFixture<BubbleBallsStageManager> {
 protected:
  BubbleBallsFixture() : KindFixture(&RegisterBubbleBalls) {
    LevelLayouts::Register(StageType::BubbleBalls, "test_shaft",
                           ParseLayout<BubbleBallsLayout>(SHAFT, "shaft"));
  }
  // Names of the shipped boards without their folder: names starting with "bubbleballs/test_" are
  // dropped, and the rest keep what follows the first slash.
  static std::vector<std::string> Shipped() {
    std::vector<std::string> names;
    for (const std::string& n : LevelLayouts::Names(StageType::BubbleBalls))
      if (n.rfind("bubbleballs/test_", 0) != 0) names.push_back(n.substr(n.find('/') + 1));
    return names;
  }
  // Queues one entry per name with default data. Unlike StartLevel it does not call StartPlaying,
  // so the caller drives the opening.
  void StartLevels(const std::vector<std::string>& levels) {
    std::vector<StageData> entries;
    for (const std::string& l : levels) entries.push_back(Entry({}, l));
    // The stage list becomes 0 to n - 1, so six boards give 0 to 5 and play in the order passed.
    StartWith(entries, [n = levels.size()](RemoteConfigDataStore& config) {
      config.StageIndexList.Value.clear();
      for (size_t i = 0; i < n; ++i) config.StageIndexList.Value.push_back(static_cast<int>(i));
    });
  }
  void StartLevel(const std::string& level = "test_shaft", BubbleBallsDataSet data = {}) {
    StartWith({Entry(data, level)});
    StartPlaying();
  }
  const eng::Camera& Cam() { return *Game()._followingCamera->_camera; }
  // Tests index this list again after popping, so popped bubbles must stay in it at the same
  // places.
  std::vector<Bubble*> Bubbles() {
    return Game().gameObject().GetComponentsInChildren<Bubble>(true);
  }
  Vec2 ScreenAt(const Vec3& world) { return ScreenOf(Cam(), world); }
  // A finger held over `world` for `frames` frames, then lifted.
  void Hold(const Vec3& world, int frames) {
    finger.Down(ScreenAt(world));
    for (int i = 0; i < frames; ++i) Frame();
    // Projected afresh, since the camera may have moved while the finger was down.
    finger.Up(ScreenAt(world));
    Frame();
  }
};

}  // namespace mischief::bubbleballs::testing
