#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/paintchair/PaintChairAutoplay.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"
#include "game/minigames/paintchair/PaintChairTemplate.h"
#include "game/minigames/paintchair/RegisterPaintChair.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::paintchair {
namespace {

const eng::Color CYAN{0, 1, 1, 1};
const eng::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
const eng::Color GREEN{0.2f, 0.85f, 0.3f, 1};

class PaintChairTest : public mischief::testing::MiniGameFixture {
 protected:
  PaintChairTest() : MiniGameFixture(&RegisterPaintChair, "paintchair") {}

  void StartWith(int target = 0, eng::Color first = CYAN, eng::Color second = YELLOW,
                 bool reward = true) {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::PaintChair;
    PaintChairDataSet d;
    d.TargetIndex = target;
    d.colors = {first, second};
    entry.SetDataSet(d);
    catalogue.stages.push_back(entry);
    Start(catalogue, [reward](RemoteConfigDataStore& c) { c.MinigameReward.Value = reward; });
  }
  PaintChairGameManager& Game() { return *PaintChairGameManager::GetInstance(); }
  void RunUntilPlaying() {
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 5.0));
  }
  // Where a texture coordinate of the seat top is on the screen now.
  eng::Vec2 Screen(eng::Vec2 uv) {
    const eng::Vec3 s = Game().painter->cam->WorldToScreenPoint(Game()._target->SeatPoint(uv));
    return {s.x, s.y};
  }
  // Presses at the first point, drags through the others (one a frame) and keeps holding.
  void Drag(const std::vector<eng::Vec2>& uvs) {
    finger.Down(Screen(uvs.front()));
    Frame();
    for (size_t i = 1; i < uvs.size(); ++i) {
      finger.Move(Screen(uvs[i]));
      Frame();
    }
    Frame();
  }
  void Release() {
    finger.Up(Screen({0.5f, 0.5f}));
    Frame();
    Frame();
  }
  // The centres of `n` cells, row by row.
  static std::vector<eng::Vec2> Cells(int n) {
    std::vector<eng::Vec2> out;
    for (int k = 0; k < n; ++k) out.emplace_back((k % 5 + 0.5f) / 5.0f, (k / 5 + 0.5f) / 5.0f);
    return out;
  }
  // The seat top's colour at a texture coordinate.
  eng::Color SeatColour(eng::Vec2 uv) {
    const eng::Texture& t = *Game()._target->seatTop->texture();
    const int x = std::min(t.width() - 1, static_cast<int>(uv.x * t.width()));
    const int y = std::min(t.height() - 1, static_cast<int>(uv.y * t.height()));
    return t.GetPixel(x, y);
  }
  static bool Near(const eng::Color& a, const eng::Color& b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f &&
           std::abs(a.b - b.b) < 0.06f;
  }
};

TEST_F(PaintChairTest, ADragAlongARowPaintsTheWholeRowInTheChosenColour) {
  StartWith();
  RunUntilPlaying();
  std::vector<eng::Vec2> row;
  for (int i = 0; i <= 20; ++i) row.emplace_back(0.05f + 0.9f * i / 20.0f, 0.5f);
  Drag(row);
  for (float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    SCOPED_TRACE(u);
    EXPECT_TRUE(Near(SeatColour({u, 0.5f}), CYAN));
  }
  EXPECT_EQ(Game().PaintedCells(), 5);
}

class PaintChairSeats : public PaintChairTest, public ::testing::WithParamInterface<int> {};

// What the win shows: the chosen colour over most of the top, on every seat.
TEST_P(PaintChairSeats, TheBotPaintsMostOfTheSeatTopInTheColourItChose) {
  const eng::Color ORANGE{1, 0.45f, 0.1f, 1};
  StartWith(GetParam(), YELLOW, ORANGE);
  PaintChairAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Game().gameState() == GameState::Transition;
      },
      20.0));
  int covered = 0, total = 0;
  for (float u = 0.05f; u < 1.0f; u += 0.1f)
    for (float v = 0.05f; v < 1.0f; v += 0.1f) {
      ++total;
      covered += Near(SeatColour({u, v}), ORANGE);
    }
  EXPECT_GT(covered, total * 6 / 10) << covered << " of " << total;
}

INSTANTIATE_TEST_SUITE_P(EverySeat, PaintChairSeats, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace mischief::paintchair
