#pragma once
#include <string>
#include <vector>

#include "game/core/LevelLayouts.h"
#include "game/core/ProgressValues.h"
#include "game/minigames/pullthepin/PullThePinGameManager.h"
#include "game/minigames/pullthepin/PullThePinStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"
#include "tests/game/minigames/support/SimulationHarness.h"

namespace mischief {
void RegisterPullThePin();
}

namespace mischief::pullthepin::testing {

using eng::Vec2;
using eng::Vec3;

// A cup over the left person closed by a horizontal pin that slides right (pin 0), an upright
// pin standing free on the right (pin 1, pulled up), and two balls in the cup.
constexpr const char* CUP = R"({
  "walls": [
    {"center": [-2.2, 5.6], "size": [0.16, 2.0]},
    {"center": [-0.8, 5.6], "size": [0.16, 2.0]}
  ],
  "pins": [
    {"position": [-1.5, 4.5], "length": 1.6, "direction": 1},
    {"position": [1.5, 6.0], "length": 1.0, "angle": 90, "direction": 1}
  ],
  "balls": [{"position": [-1.7, 4.9]}, {"position": [-1.3, 4.9]}],
  "left": [-1.5, 0.0], "right": [1.5, 0.0],
  "solution": [0]
})";

class PullThePinFixture : public mischief::testing::KindFixture<PullThePinStageManager> {
 protected:
  PullThePinFixture() : KindFixture(&RegisterPullThePin) { RegisterCup(); }

  static void RegisterCup() {
    LevelLayouts::Register(StageType::PullThePin, "test_cup",
                           ParseLayout<PullThePinLayout>(CUP, "cup"));
  }
  static std::vector<std::string> Shipped() {
    std::vector<std::string> names;
    for (const std::string& n : LevelLayouts::Names(StageType::PullThePin))
      if (n.rfind("pullthepin/test_", 0) != 0) names.push_back(n.substr(n.find('/') + 1));
    return names;
  }
  // One entry per board (names under assets/pullthepin/), played in this order.
  void StartLevels(const std::vector<std::string>& levels) {
    std::vector<StageData> entries;
    for (const std::string& l : levels) entries.push_back(Entry({}, l));
    StartWith(entries, [n = levels.size()](RemoteConfigDataStore& config) {
      config.StageIndexList.Value.clear();
      for (size_t i = 0; i < n; ++i) config.StageIndexList.Value.push_back(static_cast<int>(i));
    });
  }
  void StartLevel(const std::string& level = "test_cup", PullThePinDataSet data = {}) {
    StartWith({Entry(data, level)});
    StartPlaying();
  }
  const eng::Camera& Cam() { return *Game()._camera; }
  PinView& Pin(size_t i) { return *Game().pinList.at(i); }
  Vec2 ScreenAt(const Vec3& world) { return ScreenOf(Cam(), world); }
  void TapPin(size_t i) { Tap(ScreenAt(Pin(i).transform().position())); }
  // A quick swipe from the pin's middle by `by` metres.
  void SwipePin(size_t i, Vec3 by) {
    const Vec3 at = Pin(i).transform().position();
    Drag(ScreenAt(at), ScreenAt(at + by), 3);
  }
};

}  // namespace mischief::pullthepin::testing
