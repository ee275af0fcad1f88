#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/paintchair/PaintChairAutoplay.h"
#include "game/minigames/paintchair/PaintChairStageManager.h"
#include "game/minigames/paintchair/PaintChairTemplate.h"
#include "game/minigames/paintchair/RegisterPaintChair.h"
#include "game/services/AdNetworkStandIn.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::paintchair {
namespace {

const eng::Color CYAN{0, 1, 1, 1};
const eng::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
const eng::Color ORANGE{1, 0.45f, 0.1f, 1};

bool Near(const eng::Color& a, const eng::Color& b) {
  return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

TEST(PaintChairData, RecordsTheKindCannotPlayAreRefusedNamingTheField) {
  struct Case {
    const char* json;
    const char* field;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {R"({})", ""},
      {R"({"TargetIndex": 2, "colors": [[1, 0, 0, 1], [0, 0, 1, 0.5]]})", ""},
      {R"({"TargetIndex": 3})", "dataSet.TargetIndex"},
      {R"({"TargetIndex": -1})", "dataSet.TargetIndex"},
      {R"({"colors": [[1, 0, 0, 1]]})", "dataSet.colors"},
      {R"({"colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]})", "dataSet.colors"},
      {R"({"colors": [[1, 1.5, 0, 1], [0, 1, 0, 1]]})", "dataSet.colors[0][1]"},
      {R"({"colors": [[1, 0, 0, 1], [0, 1, 0, 0]]})", "dataSet.colors[1][3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    PaintChairDataSet d;
    const json j = json::parse(c.json);
    const Where where{"catalogue.json", 4, "dataSet"};
    if (!*c.field) {
      EXPECT_NO_THROW(ReadRecord(&j, d, where));
      continue;
    }
    try {
      ReadRecord(&j, d, where);
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "catalogue.json");
      EXPECT_EQ(e.entry, 4);
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
  // Left out, the colours are the two defaults.
  PaintChairDataSet d;
  ReadRecord(nullptr, d, Where{});
  EXPECT_TRUE(Near(d.colors[0], CYAN));
  EXPECT_TRUE(Near(d.colors[1], YELLOW));
}

TEST(PaintChairData, TheShippedCatalogueHasEverySeatInTwoPalettes) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int perSeat[SEAT_COUNT] = {};
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::PaintChair) ++perSeat[s.DataSet<PaintChairDataSet>().TargetIndex];
  for (int n : perSeat) EXPECT_GE(n, 2);
}

class PaintChairTest : public mischief::testing::KindFixture<PaintChairStageManager> {
 protected:
  PaintChairTest() : KindFixture(&RegisterPaintChair) {}

  void StartSeat(int target = 0, eng::Color first = CYAN, eng::Color second = YELLOW,
                 bool reward = true) {
    PaintChairDataSet d;
    d.TargetIndex = target;
    d.colors = {first, second};
    StartWith(std::vector<PaintChairDataSet>{d},
              [reward](RemoteConfigDataStore& c) { c.MinigameReward.Value = reward; });
  }
  PaintChairUI& Ui() { return *Game().inGameUI; }
  const eng::Camera& Cam() { return *Game().painter->cam; }
  // Where a texture coordinate of the seat top is on the screen now (the seat turns).
  eng::Vec2 Screen(eng::Vec2 uv) { return ScreenOf(Cam(), Game()._target->SeatPoint(uv)); }
  // Presses on the first point and moves through the rest, `steps` frames from one to the next,
  // following the turning seat; the finger stays down.
  void Stroke(const std::vector<eng::Vec2>& uvs, int steps = 3) {
    finger.Down(Screen(uvs.front()));
    Frame();
    for (size_t i = 1; i < uvs.size(); ++i)
      for (int s = 1; s <= steps; ++s) {
        finger.Move(Screen(glm::mix(uvs[i - 1], uvs[i], static_cast<float>(s) / steps)));
        Frame();
      }
  }
  void Lift() {
    finger.Up(Screen({0.5f, 0.5f}));
    Frame();
    Frame();
  }
  // The centres of the first `n` cells of [0, 1), row after row, each next to the last.
  static std::vector<eng::Vec2> Cells(int n) {
    std::vector<eng::Vec2> out;
    for (int k = 0; k < n; ++k) {
      const int row = k / 5, col = row % 2 ? 4 - k % 5 : k % 5;
      out.emplace_back((col + 0.5f) / 5.0f, (row + 0.5f) / 5.0f);
    }
    return out;
  }
  eng::Color SeatColour(eng::Vec2 uv) {
    const eng::Texture& t = *Game()._target->seatTop->texture();
    return t.GetPixel(std::min(t.width() - 1, static_cast<int>(uv.x * t.width())),
                      std::min(t.height() - 1, static_cast<int>(uv.y * t.height())));
  }
  std::string ProgressText() { return Ui().progressText->text; }
  // Up to the painting, with the bar's buttons popped in (a button still at scale 0 takes no tap).
  void StartPainting() {
    StartPlaying();
    RunFor(ButtonElement::POP_SECONDS);
  }
};

TEST_F(PaintChairTest, TheOpeningTurnsToTheSeatThenThePaintBarComesUp) {
  StartSeat(1);
  PaintChairGameManager& g = Game();
  EXPECT_EQ(g._target.Get(), g._targets[1].Get());
  EXPECT_TRUE(g._targets[1]->seat->activeInHierarchy());
  EXPECT_FALSE(g._targets[0]->seat->activeInHierarchy());
  EXPECT_FALSE(g._targets[2]->victim->activeInHierarchy());
  EXPECT_FALSE(Ui().buttonRoot->activeInHierarchy());  // hidden until the painting
  StartPlaying();
  EXPECT_NEAR(Since(), 1.8, 0.05);  // the intro's length
  EXPECT_EQ(g.Phase(), "Paint");
  EXPECT_TRUE(Ui().buttonRoot->activeInHierarchy());
  EXPECT_EQ(ProgressText(), "0%");
  EXPECT_EQ(Ui().Checked(), Ui().selectableElementList[0].Get());
  EXPECT_TRUE(Near(g.painter->brush.color, CYAN));
  // The stand turns while the painting lasts.
  const float yaw0 = g.chairRoot->transform().eulerAngles().y;
  RunFor(1.0);
  EXPECT_NEAR(g.chairRoot->transform().eulerAngles().y - yaw0, 18.0f, 1.0f);  // degrees a second
}

struct CoverageCase {
  int cells;
  bool release;
  GameState after;
  const char* text;
};
class PaintChairCoverage : public PaintChairTest,
                           public ::testing::WithParamInterface<CoverageCase> {};

// 15 cells of 36 reach 0.4 with the finger down; on a release 11 do (past 0.7 of it), 10 not.
TEST_P(PaintChairCoverage, ThePaintingEndsAtTheCellsTheRulesAskFor) {
  const CoverageCase c = GetParam();
  StartSeat();
  StartPlaying();
  Stroke(Cells(c.cells));
  EXPECT_EQ(Game().PaintedCells(), c.cells);
  if (c.release) Lift();
  EXPECT_EQ(Game().gameState(), c.after);
  EXPECT_EQ(ProgressText(), c.text);
}
INSTANTIATE_TEST_SUITE_P(Cells, PaintChairCoverage,
                         ::testing::Values(CoverageCase{10, true, GameState::Playing, "69%"},
                                           CoverageCase{11, true, GameState::Transition, "76%"},
                                           CoverageCase{14, false, GameState::Playing, "97%"},
                                           CoverageCase{15, false, GameState::Transition, "100%"}),
                         [](const auto& info) {
                           return std::to_string(info.param.cells) +
                                  (info.param.release ? "CellsReleased" : "CellsHeld");
                         });

TEST_F(PaintChairTest, RubbingOneSpotCountsOneCellAndTheTextStopsAtAHundred) {
  StartSeat();
  StartPlaying();
  std::vector<eng::Vec2> rub;
  for (int i = 0; i < 30; ++i) rub.emplace_back(i % 2 ? 0.52f : 0.48f, 0.5f);
  Stroke(rub, 2);
  EXPECT_EQ(Game().PaintedCells(), 1);
  EXPECT_EQ(ProgressText(), "6%");
  Lift();
  EXPECT_TRUE(Game().IsPlaying());
  // Every cell of the map: the bar is full and reads no more than a hundred.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) Game().PaintAtUV({i / 5.0f, j / 5.0f});
  EXPECT_EQ(ProgressText(), "100%");
  EXPECT_FLOAT_EQ(Ui().progressSlider->value(), 1.0f);
}

TEST_F(PaintChairTest, HitsBeyondTheMapAreIgnoredAndNearItsEdgeTruncateTowardZero) {
  StartSeat();
  StartPlaying();
  PaintChairGameManager& g = Game();
  struct Hit {
    eng::Vec2 uv;
    int i, j;  // the cell marked; -1: none
  };
  const std::vector<Hit> hits = {{{-0.2f, 0.5f}, -1, -1},  {{0.5f, 1.2f}, -1, -1},
                                 {{1.25f, -0.3f}, -1, -1}, {{-0.19f, 0.5f}, 0, 2},
                                 {{1.0f, 0.5f}, 5, 2},     {{0.5f, 1.19f}, 2, 5}};
  int marked = 0;
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::to_string(h.uv.x) + "," + std::to_string(h.uv.y));
    g.PaintAtUV(h.uv);
    if (h.i >= 0) {
      ++marked;
      EXPECT_TRUE(g.paintedMap[size_t(h.i)][size_t(h.j)]);
    }
    EXPECT_EQ(g.PaintedCells(), marked);
  }
}

TEST_F(PaintChairTest, PaintingBesideTheSeatShowsOnTheClothButCountsNothing) {
  StartSeat();
  StartPlaying();
  // Across the floor to the right of the stand.
  eng::PaintableSurface* cloth = nullptr;
  for (auto* s : Game().gameObject().GetComponentsInChildren<eng::PaintableSurface>())
    if (s->gameObject().name == "DropCloth") cloth = s;
  ASSERT_NE(cloth, nullptr);
  finger.Down(ScreenOf(Cam(), eng::Vec3(0.65f, 0.0f, -0.6f)));
  Frame();
  for (int i = 0; i <= 20; ++i) {
    finger.Move(ScreenOf(Cam(), eng::Vec3(0.65f + 0.02f * i, 0.0f, -0.6f + 0.06f * i)));
    Frame();
  }
  Lift();
  EXPECT_EQ(Game().PaintedCells(), 0);
  EXPECT_TRUE(Game().IsPlaying());
  bool painted = false;
  const eng::Texture& t = *cloth->texture();
  for (int x = 0; x < t.width() && !painted; x += 4)
    for (int y = 0; y < t.height() && !painted; y += 4) painted = Near(t.GetPixel(x, y), CYAN);
  EXPECT_TRUE(painted);
}

// A person's sweep: fixed screen points across the seat as it stood when the painting began,
// back and forth, the finger held down all along.
TEST_F(PaintChairTest, AHumanSweepOverTheSeatWinsAndThePrankPaintsTheTrousers) {
  StartSeat(0, CYAN, ORANGE);
  StartPainting();
  TapUi(Ui().selectableElementList[1]->gameObject());
  std::vector<eng::Vec2> points;
  for (int row = 0; row < 7; ++row)
    for (int k = 0; k <= 8; ++k) {
      const float u = row % 2 ? 1.0f - k / 8.0f : k / 8.0f;
      points.push_back(Screen({0.08f + 0.84f * u, 0.08f + 0.84f * row / 6.0f}));
    }
  finger.Down(points.front());
  Frame();
  for (const eng::Vec2& p : points) {
    for (int s = 0; s < 2; ++s) {
      finger.Move(p);
      Frame();
    }
    if (!Game().IsPlaying()) break;
  }
  EXPECT_EQ(Game().gameState(), GameState::Transition);
  EXPECT_GE(Game().PaintedCells(), 15);
  Lift();
  ASSERT_TRUE(RunUntil([this] { return Game().gameState() == GameState::Win; }, 12.0));
  EXPECT_EQ(Game().Phase(), "Prank");
  const PaintChairTarget& t = *Game()._target;
  const eng::Texture& pants = *t.victimPaint->texture();
  const eng::Vec2 uv = t.paintUV.front();
  EXPECT_TRUE(Near(pants.GetPixel(int(uv.x * pants.width()), int(uv.y * pants.height())), ORANGE));
  // The room 0.5 s after the painting, the sit on the prank's way, the report 2 s after the win.
  EXPECT_NEAR(StateAt("Win") - StateAt("Transition"), 0.5 + 6.2, 0.05);
  RunFor(3.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("fail_shown"), 0);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 2.0, 0.05);
}

// The start sequence once gave the brush the first colour back at 2 s, under the tick of the
// player's own choice; the choice now holds.
TEST_F(PaintChairTest, AColourChosenBeforeTheStartDelayEndsStaysOnTheBrush) {
  StartSeat(0, CYAN, YELLOW);
  StartPlaying();
  // The bar has been popping in for a moment: enough to take a tap.
  RunUntil(2.0 - 0.1);
  TapUi(Ui().selectableElementList[1]->gameObject());
  ASSERT_LT(Since(), 2.0);
  EXPECT_EQ(Ui().Checked(), Ui().selectableElementList[1].Get());
  RunUntil(2.0 + 0.2);
  EXPECT_TRUE(Near(Game().painter->brush.color, YELLOW));
  EXPECT_TRUE(Near(Game().paintColor, YELLOW));
  EXPECT_EQ(Ui().Checked(), Ui().selectableElementList[1].Get());
}

// No path of the stage loses, but an authored sequence that calls LoseGame gets a report.
TEST_F(PaintChairTest, LoseGameReportsTheLossOnce) {
  StartSeat();
  StartPlaying();
  Game().LoseGame(0.5f);
  Game().LoseGame(0.5f);
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  RunFor(1.0);
  EXPECT_EQ(Count("fail_shown"), 1);
}

class PaintChairPaidColour : public PaintChairTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PaintChairPaidColour, ThePaidColourShowsOnlyWithRewardsOn) {
  StartSeat(0, CYAN, YELLOW, GetParam());
  StartPlaying();
  EXPECT_EQ(Ui().adElement->gameObject().activeInHierarchy(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Flag, PaintChairPaidColour, ::testing::Bool());

TEST_F(PaintChairTest, ThePaidColourCostsOneVideoThenIsChosenAtOnce) {
  StartSeat();
  StartPainting();
  PaintColorButtonElement& paid = *Ui().adElement;
  auto& network = world.System<AdNetworkStandIn>();
  TapUi(paid.gameObject());
  EXPECT_NE(Ui().Checked(), &paid);  // nothing before the reward
  ASSERT_TRUE(RunUntil([&] { return Ui().isAdShown; }, 60.0));
  EXPECT_FALSE(network.CardShowing());
  EXPECT_EQ(Ui().Checked(), &paid);
  EXPECT_FALSE(Ui().adMark->activeSelf());
  EXPECT_TRUE(Near(Game().painter->brush.color, paid.color));
  TapUi(Ui().selectableElementList[0]->gameObject());
  EXPECT_TRUE(Near(Game().painter->brush.color, CYAN));
  TapUi(paid.gameObject());
  EXPECT_FALSE(network.CardShowing());
  EXPECT_EQ(Ui().Checked(), &paid);
  EXPECT_TRUE(Near(Game().painter->brush.color, paid.color));
}

class PaintChairSeats : public PaintChairTest, public ::testing::WithParamInterface<int> {};

// What the win shows: the chosen colour over most of the top, on every seat.
TEST_P(PaintChairSeats, TheBotPaintsMostOfTheSeatTopInTheColourItChose) {
  StartSeat(GetParam(), YELLOW, ORANGE);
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
