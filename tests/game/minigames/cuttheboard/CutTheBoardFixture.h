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

// How a level run ended.
struct Outcome {
  GameState state = GameState::Playing;
  int frames = 0;  // from the first frame of play to the result (or the limit)
  int cuts = 0;
};

class CutTheBoardFixture : public mischief::testing::KindFixture<CutTheBoardStageManager> {
 protected:
  static constexpr int LIMIT_FRAMES = 60 * 40;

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
  static std::vector<std::string> Shipped() {
    std::vector<std::string> names;
    for (const std::string& n : LevelLayouts::Names(StageType::CutTheBoard))
      if (n.rfind("cuttheboard/test_", 0) != 0) names.push_back(n.substr(n.find('/') + 1));
    return names;
  }

  eng::Camera& Cam() { return *Game()._camera; }
  Player& Hero() { return *Game().player; }

  // A swipe between two world points through the finger, starting now.
  void Swipe(Vec2 from, Vec2 to, int moves = 6) {
    Drag(Cam(), Vec3(from, 0.0f), Vec3(to, 0.0f), moves);
  }

  // Plays the running level's stored swipes, each `shift` frames off its moment (none when
  // `swipes` is false), until a result or the limit.
  Outcome Play(int shift, bool swipes = true) {
    const CutTheBoardLayout& level = *Game().level;
    Outcome out;
    size_t next = 0;
    int frame = 0;
    int downAt = -1, moves = 0;
    Vec2 from{0.0f}, to{0.0f};
    constexpr int MOVES = 6;
    for (; frame < LIMIT_FRAMES; ++frame) {
      if (Game().HasResult()) break;
      if (swipes && downAt < 0 && next < level.swipes.size() &&
          level.swipes[next].frame + shift <= frame) {
        from = ScreenOf(Cam(), Vec3(level.swipes[next].from, 0.0f));
        to = ScreenOf(Cam(), Vec3(level.swipes[next].to, 0.0f));
        ++next;
        finger.Down(from);
        downAt = frame;
        moves = 0;
      } else if (downAt >= 0) {
        if (moves < MOVES) {
          ++moves;
          finger.Move(from + (to - from) * (static_cast<float>(moves) / MOVES));
        } else {
          finger.Up(to);
          downAt = -1;
        }
      }
      Frame();
    }
    out.state = Game().gameState();
    out.frames = frame;
    out.cuts = Game().cuts;
    return out;
  }
};

}  // namespace mischief::cuttheboard::testing
