/*
 * Lets cut-the-board tests play levels written as JSON inside the test. AddLevel parses and
 * registers a layout, StartLevel starts a stage list whose only entry names a level, and Swipe
 * then acts on it through the finger and the game's camera. A level made in the test has to be
 * added before it is started.
 */
#pragma once
#include <string>
#include <vector>

#include "game/core/LevelLayouts.h"
#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"
#include "game/minigames/cuttheboard/CutTheBoardStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterCutTheBoard();
}

namespace mischief::cuttheboard::testing {

using eng::Vec2;
using eng::Vec3;

class CutTheBoardFixture : public mischief::testing::KindFixture<CutTheBoardStageManager> {
 protected:
  CutTheBoardFixture() : KindFixture(&RegisterCutTheBoard) {}

  // Registers a level made in the test under "cuttheboard/<name>".
  void AddLevel(const std::string& name, const std::string& json) {
    LevelLayouts::Register(StageType::CutTheBoard, name,
                           ParseLayout<CutTheBoardLayout>(json, name + ".json"));
  }
  void StartLevel(const std::string& level) {
    StartWith(std::vector<StageData>{Entry({}, level)});
    StartPlaying();
  }
  eng::Camera& Cam() { return *Game()._camera; }
  Player& Hero() { return *Game().player; }

  // A swipe between two world points through the finger, starting now.
  void Swipe(Vec2 from, Vec2 to, int moves = 6) {
    // Swipe points are 2D, so both are placed on the plane z = 0.
    Drag(Cam(), Vec3(from, 0.0f), Vec3(to, 0.0f), moves);
  }
};

}  // namespace mischief::cuttheboard::testing
