#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "PrinterFixture.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/printer/PrinterAnimations.h"
#include "game/minigames/printer/PrinterAutoplay.h"
#include "game/toolkit/DragProjection.h"

namespace mischief::printer::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double PLAYING_AT = 1.0 + 2.0;

bool Near(const eng::Vec3& a, const eng::Vec3& b, float tol = 1e-3f) {
  return glm::length(a - b) < tol;
}

using PrinterGame = PrinterFixture;

TEST_F(PrinterGame, SetsUpColoursTraysAndSpotsThenOpensIntoPlay) {
  StartWith();
  PrinterGameManager& g = Game();
  EXPECT_FALSE(g.templateError());
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_EQ(g.gamePhase, GamePhase::None);
  EXPECT_FALSE(g.inkDragger->enabled());
  EXPECT_FALSE(g.tubeDragger->enabled());
  EXPECT_FALSE(g.PrinterAnim->enabled());
  EXPECT_NEAR(g.inkTubeContainer->position().y, 5.0f, 1e-5f);

  // Each pair shares one colour between lid and tube, every pair a different one, and each
  // tube's right cartridge is its pair's.
  std::set<std::string> colours;
  for (const InkTubePair& p : g.listInkTubePair) {
    EXPECT_EQ(p.inkTube->inkCartridge.Get(), p.inkCartridge.Get());
    EXPECT_EQ(p.inkCartridge->LidColor(), p.inkTube->inkColor);
    colours.insert(VectorText(eng::Vec3(p.inkTube->inkColor)));
    // The tube's ink: its colour on the sides, halfway to white (alpha too) on the surface.
    const eng::Material& ink = p.inkTube->liquidRenderer->material();
    const eng::Color c = p.inkTube->inkColor;
    EXPECT_EQ(ink.GetColor(Liquid::TINT), c);
    EXPECT_EQ(ink.GetColor(Liquid::TOP_COLOR), c + (eng::Color(1.0f) - c) * 0.5f);
  }
  EXPECT_EQ(colours.size(), g.listInkTubePair.size());

  // Placed cartridges sit in distinct trays, now occupied; loose ones wait shrunk to nothing
  // on distinct spots, which are their homes.
  std::set<const void*> trays, spots;
  for (InkCartridge* c : g.GetListInkCartridges()) {
    if (c->isPlaced) {
      for (InkTray* t : g.GetListInkTrays())
        if (Near(t->transform().position(), c->transform().position())) {
          EXPECT_TRUE(t->IsOccupied);
          trays.insert(t);
        }
    } else {
      EXPECT_EQ(c->transform().localScale(), eng::Vec3(0.0f));
      for (const auto& s : g.listInkSpot)
        if (Near(s->position(), c->transform().position())) spots.insert(s.Get());
    }
    EXPECT_TRUE(Near(c->originPos, c->transform().position()));
    EXPECT_FALSE(c->IsInkShown());
  }
  EXPECT_EQ(trays.size(), 2u);
  EXPECT_EQ(spots.size(), 2u);
  EXPECT_EQ(FreeTrays().size(), 2u);

  // The hand taps the printer and leaves; then the lid opens.
  const eng::Vec3 cam0 = g.mainCam->transform().position();
  const eng::Vec3 forward = g.mainCam->transform().forward();
  float closest = 99.0f;
  while (Since() < 1.0 + 0.5) {
    world.Frame();
    closest = std::min(closest, glm::length(g._hand->position() - PrinterGameManager::HAND_TAP));
  }
  EXPECT_LT(closest, 1e-3f);
  EXPECT_FALSE(g.PrinterAnim->enabled());
  RunUntil(1.0 + 2 * 0.5 + 2 * FRAME);
  EXPECT_TRUE(g.PrinterAnim->enabled());
  RunUntil(PLAYING_AT - 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  RunUntil(PLAYING_AT + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, PLAYING_AT, 1.5 * FRAME);
  EXPECT_EQ(g.gamePhase, GamePhase::PlaceInk);
  EXPECT_TRUE(g.inkDragger->enabled());
  EXPECT_TRUE(g.tubeDragger->enabled());
  // The camera closes in by 2 in 0.3 s.
  RunUntil(PLAYING_AT + 0.2);
  EXPECT_FALSE(Near(g.mainCam->transform().position(), cam0 + forward * 2.0f));
  RunUntil(PLAYING_AT + 0.3 + 2 * FRAME);
  EXPECT_TRUE(Near(g.mainCam->transform().position(), cam0 + forward * 2.0f));
  RunUntil(PLAYING_AT + 0.85);
  for (InkCartridge* c : Loose()) EXPECT_TRUE(Near(c->transform().localScale(), eng::Vec3(1)));
}

TEST_F(PrinterGame, PressesBeforePlayMoveNothing) {
  StartWith();
  RunUntil(PLAYING_AT - 0.5);
  InkCartridge* c = Loose().front();
  const eng::Vec3 home = c->transform().position();
  Drag(home + eng::Vec3(0, 0.05f, 0), TrayPosition(0, 4));
  EXPECT_TRUE(Near(c->transform().position(), home));
  EXPECT_FALSE(c->isPlaced);
}

TEST_F(PrinterGame, CartridgeDropsGoToTheNearerFreeTrayOrBackHome) {
  StartWith();
  StartPlaying();
  PrinterGameManager& g = Game();
  std::vector<InkCartridge*> loose = Loose();
  ASSERT_EQ(loose.size(), 2u);
  std::vector<InkTray*> free = FreeTrays();
  const eng::Vec3 a = free[0]->transform().position();
  const eng::Vec3 b = free[1]->transform().position();

  // Dropped a full unit away in x from every free tray: back to its spot, and it can be
  // picked up again.
  InkCartridge& first = *loose[0];
  const float away = std::min(a.x, b.x) - 1.0f;
  CarryTo(first, away, a.z);
  EXPECT_TRUE(g.inkDragger->isLock);
  Settle();
  EXPECT_FALSE(g.inkDragger->isLock);
  EXPECT_FALSE(first.isPlaced);
  EXPECT_TRUE(Near(first.transform().position(), first.originPos));
  EXPECT_EQ(FreeTrays().size(), 2u);

  // Dropped between the two, a little nearer `a` in x but far off in depth: the depth counts a
  // third, so `a` still wins.
  const float x = a.x + (b.x - a.x) * 0.4f;
  CarryTo(first, x, a.z - 0.6f);
  EXPECT_TRUE(first.isPlaced);        // at once
  EXPECT_FALSE(free[0]->IsOccupied);  // only once the snap ends
  EXPECT_FALSE(first.frame->IsShown());
  Settle();
  EXPECT_TRUE(Near(first.transform().position(), a));
  EXPECT_TRUE(free[0]->IsOccupied);
  EXPECT_TRUE(first.frame->IsShown());
  EXPECT_EQ(g.gamePhase, GamePhase::PlaceInk);

  // A placed cartridge stays where it is.
  Drag(Middle(first), b + eng::Vec3(0, 1.75f, 0));
  Settle();
  EXPECT_TRUE(Near(first.transform().position(), a));
}

// The spots wait in front of the printer, within reach of its trays by the depth-squashed
// distance: a tap clicks a cartridge into the nearest free tray.
TEST_F(PrinterGame, AQuickTapOnACartridgeClicksItIntoTheNearestTray) {
  StartWith();
  StartPlaying();
  InkCartridge& c = *Loose().front();
  InkTray* nearest = Game().inkDragger->NearestFreeTray(c.transform().position());
  ASSERT_NE(nearest, nullptr);
  const eng::Vec2 at = ScreenOf(Middle(c));
  // Released on the next frame, while the lift is still under way.
  Inject(eng::PointerAction::Down, at);
  EXPECT_EQ(Game().inkDragger->target.Get(), &c);
  EXPECT_TRUE(Logged("our target position :"));
  Inject(eng::PointerAction::Up, at);
  Settle();
  EXPECT_TRUE(Near(c.transform().position(), nearest->transform().position()));
  EXPECT_TRUE(c.isPlaced);
  EXPECT_TRUE(nearest->IsOccupied);
  EXPECT_FALSE(Game().inkDragger->isLock);
}

TEST_F(PrinterGame, TheLastTrayEndsThePlacePhaseWhenItsSnapEnds) {
  StartWith();
  StartPlaying();
  PrinterGameManager& g = Game();
  std::vector<InkCartridge*> loose = Loose();
  for (size_t i = 0; i < loose.size(); ++i) {
    const eng::Vec3 tray = FreeTrays().front()->transform().position();
    CarryTo(*loose[i], tray.x, tray.z);
    if (i + 1 < loose.size()) Settle();
  }
  // The last drop is on its way: the phase waits for the snap.
  EXPECT_EQ(g.gamePhase, GamePhase::PlaceInk);
  EXPECT_EQ(FreeTrays().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return FreeTrays().empty(); }, 1.0));
  world.Frame();
  EXPECT_EQ(g.gamePhase, GamePhase::ConnectInkTube);
  // The rack drops in half a second and each end takes its landed place as home.
  const double dropAt = world.clock.Time();
  ASSERT_TRUE(RunUntil([&] { return g.RackLanded(); }, 2.0));
  EXPECT_NEAR(world.clock.Time() - dropAt, 0.5, 3 * FRAME);
  EXPECT_NEAR(g.inkTubeContainer->position().y, 0.0f, 1e-4f);
  for (const InkTubePair& p : g.listInkTubePair) {
    EXPECT_TRUE(p.inkTube->dragger->isPrepared);
    EXPECT_TRUE(Near(p.inkTube->dragger->originPos, p.inkTube->dragger->transform().position()));
  }
}

TEST_F(PrinterGame, AllTubesOnTheirOwnColoursPrintAndClear) {
  StartWith();
  StartPlaying();
  PlaceAll();
  PrinterGameManager& g = Game();
  // A tube end let go away from every lid swings back home.
  InkTube& t0 = *g.listInkTubePair[0].inkTube;
  const eng::Vec3 home = t0.dragger->originPos;
  Drag(home + eng::Vec3(0, 0.1f, 0), home + eng::Vec3(1.2f, 0.4f, 0));
  Settle();
  EXPECT_TRUE(Near(t0.dragger->transform().position(), home));
  EXPECT_EQ(t0.inkTubeStatus, InkTubeStatus::Disconnected);

  for (const InkTubePair& p : g.listInkTubePair) {
    Plug(*p.inkTube, *p.inkCartridge);
    Settle();
    EXPECT_EQ(p.inkTube->inkTubeStatus, InkTubeStatus::Right);
    EXPECT_TRUE(p.inkCartridge->isConnected);
    EXPECT_EQ(p.inkTube->dragger->connectedInkCartridge.Get(), p.inkCartridge.Get());
    EXPECT_TRUE(Near(p.inkTube->dragger->transform().position(),
                     p.inkCartridge->Lid()->transform().position() +
                         eng::VEC3_UP * PrinterTubeDragger::ABOVE_LID));
  }
  world.Frame();
  EXPECT_EQ(g.gameState(), GameState::Win);
  const double won = StateAt("Win");
  EXPECT_FALSE(g.inkDragger->enabled());

  // Each cartridge shows its tube's ink and fills in 0.5 s after 0.7 s.
  InkCartridge& last = *g.listInkTubePair.back().inkCartridge;
  EXPECT_TRUE(last.IsInkShown());
  EXPECT_EQ(last.liquid->GetColor(), g.listInkTubePair.back().inkTube->inkColor);
  EXPECT_EQ(last.liquid->GetTopColor(), InkTopColor(g.listInkTubePair.back().inkTube->inkColor));
  world.RunFor(0.7 + 0.52);
  EXPECT_FLOAT_EQ(last.FillProgress(), 1.0f);

  // The rack leaves 2 s after the win; the photo prints at 2.5 s; the clear report comes
  // 5.2 s after the win.
  RunUntil([&] { return world.clock.Time() >= won + 1.9; });
  EXPECT_NEAR(g.inkTubeContainer->position().y, 0.0f, 1e-4f);  // still down
  RunUntil([&] { return world.clock.Time() >= won + 2.5 + 0.1; });
  EXPECT_NEAR(g.inkTubeContainer->position().y, 10.0f, 1e-3f);
  EXPECT_TRUE(g.PrinterAnim->GetCurrentStateInfo().IsName("Print") ||
              g.PrinterAnim->GetNextStateInfo().IsName("Print"));
  EXPECT_GT(g.inkTubeContainer->position().y, 0.0f + 1.0f);
  ASSERT_TRUE(RunUntil([this] { return TimeOf("clear_shown") > 0; }, 8.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 2.5 + 1.0 + 0.7 + 1.0, 3 * FRAME);
  EXPECT_TRUE(Near(g.mainCam->transform().position(), PrinterGameManager::WIN_CAMERA_POSITION));
  EXPECT_EQ(Count("fail_shown"), 0);
}

// The wrong colour on the first or on the last tube alike: the wrong cartridge still fills
// with the tube's ink, and the failure report follows 1 s + 0.1 s later.
class PrinterWrongTube : public PrinterFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PrinterWrongTube, LosesWithTheReportOnePointOneSecondsLater) {
  const bool lastOne = GetParam();
  StartWith();
  StartPlaying();
  PlaceAll();
  PrinterGameManager& g = Game();
  const size_t n = g.listInkTubePair.size();
  if (lastOne)
    for (size_t i = 0; i + 2 < n; ++i) {
      Plug(*g.listInkTubePair[i].inkTube, *g.listInkTubePair[i].inkCartridge);
      Settle();
    }
  // Swap the last two (or the first two) targets: the first of them goes wrong.
  const size_t i = lastOne ? n - 2 : 0;
  InkTube& tube = *g.listInkTubePair[i].inkTube;
  InkCartridge& wrong = *g.listInkTubePair[i + 1].inkCartridge;
  Plug(tube, wrong);
  ASSERT_TRUE(RunUntil([&] { return g.gameState() == GameState::GameOver; }, 1.0));
  const double lost = world.clock.Time();
  EXPECT_EQ(tube.inkTubeStatus, InkTubeStatus::Wrong);
  EXPECT_EQ(g.gamePhase, GamePhase::ConnectInkTube);
  EXPECT_FALSE(g.inkDragger->enabled());
  EXPECT_FALSE(g.tubeDragger->enabled());
  EXPECT_TRUE(wrong.IsInkShown());
  EXPECT_EQ(wrong.liquid->GetColor(), tube.inkColor);

  ASSERT_TRUE(RunUntil([this] { return TimeOf("fail_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("fail_shown") - lost, 1.0 + 0.1, 2 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstOrLast, PrinterWrongTube, ::testing::Bool());

TEST_F(PrinterGame, ATubeEndIgnoresConnectedLidsAndTakesTheNearestFreeOne) {
  StartWith();
  StartPlaying();
  PlaceAll();
  PrinterGameManager& g = Game();
  InkTubePair& p0 = g.listInkTubePair[0];
  Plug(*p0.inkTube, *p0.inkCartridge);
  Settle();
  ASSERT_TRUE(p0.inkCartridge->isConnected);
  // The free cartridge nearest to the connected one.
  InkCartridge* neighbour = nullptr;
  float best = 99.0f;
  for (InkCartridge* c : g.GetListInkCartridges()) {
    if (c->isConnected) continue;
    const float d =
        glm::length(c->transform().position() - p0.inkCartridge->transform().position());
    if (d < best) best = d, neighbour = c;
  }
  ASSERT_NE(neighbour, nullptr);
  ASSERT_LT(best, 0.6f);
  // The next tube let go right on the connected lid plugs into the neighbour instead, even if
  // its colour is wrong.
  InkTube* other = g.listInkTubePair[1].inkTube.Get();
  Drag(other->dragger->transform().position() + eng::Vec3(0, 0.1f, 0),
       p0.inkCartridge->Lid()->transform().position() + eng::Vec3(0, 0.3f, 0));
  Settle();
  EXPECT_EQ(other->dragger->connectedInkCartridge.Get(), neighbour);
  EXPECT_EQ(other->inkTubeStatus,
            neighbour == other->inkCartridge.Get() ? InkTubeStatus::Right : InkTubeStatus::Wrong);
}

TEST_F(PrinterGame, TubeEndsCannotBeTakenBeforeTheRackLands) {
  StartWith();
  StartPlaying();
  PrinterGameManager& g = Game();
  for (InkCartridge* c : Loose()) {
    const eng::Vec3 tray = FreeTrays().front()->transform().position();
    CarryTo(*c, tray.x, tray.z);
    Settle();
  }
  // The moment the rack starts to fall: a grab at an end mid-flight finds nothing to take.
  ASSERT_EQ(g.gamePhase, GamePhase::ConnectInkTube);
  ASSERT_FALSE(g.RackLanded());
  InkTube& t = *g.listInkTubePair[0].inkTube;
  Inject(eng::PointerAction::Down, ScreenOf(t.dragger->transform().position()));
  EXPECT_FALSE(g.tubeDragger->target);
  Inject(eng::PointerAction::Up, ScreenOf(t.dragger->transform().position()));
}

struct BadLayout {
  const char* name;
  PrinterLayout layout;
  const char* complaint;  // part of the log line
};
// Test output names the case, not its bytes.
void PrintTo(const BadLayout& c, std::ostream* os) {
  *os << c.name;
}

class PrinterBadTemplate : public PrinterFixture,
                           public ::testing::WithParamInterface<BadLayout> {};

TEST_P(PrinterBadTemplate, IsRefusedWithTheReasonAndWaits) {
  UseLayout(GetParam().layout);
  StartWith();
  PrinterGameManager& g = Game();
  ASSERT_TRUE(g.templateError());
  EXPECT_NE(g.templateError()->find(GetParam().complaint), std::string::npos) << *g.templateError();
  EXPECT_TRUE(Logged("Printer: template refused: "));
  RunUntil(PLAYING_AT + 1.0);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.inkDragger->enabled());
}

PrinterLayout With(std::vector<bool> placed, int trays, int spots, size_t colours = 4) {
  PrinterLayout l;
  l.placed = std::move(placed);
  l.trays = trays;
  l.spots = spots;
  l.colours.resize(colours);
  return l;
}

PrinterLayout WithColours(std::vector<eng::Color> colours) {
  PrinterLayout l;
  l.colours = std::move(colours);
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrinterBadTemplate,
    ::testing::Values(
        BadLayout{"MoreTraysThanCartridges", With({false, true, false}, 4, 4, 4), "4 trays"},
        BadLayout{"FewerColoursThanPairs", With({false, true, false, true}, 4, 4, 3),
                  "3 colours for 4 pairs"},
        BadLayout{"MorePlacedThanTrays", With({true, true, true, false}, 2, 4), "only 2 trays"},
        BadLayout{"MoreLooseThanSpots", With({false, false, false, true}, 4, 2), "only 2 spots"},
        BadLayout{"NoPairs", With({}, 0, 0), "empty"},
        BadLayout{"RepeatedColour",
                  WithColours({eng::Color(1, 0, 0, 1), eng::Color(0, 0, 1, 1),
                               eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0, 1)}),
                  "listColor[2] repeats the colour of listColor[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterGame, LayoutsOfOtherSizesAreAddressedWhole) {
  // Five pairs, three trays' worth placed and two loose over six spots: the slot orders come
  // from the real counts.
  PrinterLayout l = With({true, false, true, true, false}, 5, 6, 6);
  l.colours.back() = eng::Color(0.3f, 0.8f, 0.3f, 1.0f);
  l.colours[4] = eng::Color(1.0f, 0.5f, 0.1f, 1.0f);
  UseLayout(l);
  StartWith();
  ASSERT_FALSE(Game().templateError());
  StartPlaying();
  EXPECT_EQ(FreeTrays().size(), 2u);
  PlaceAll();
  for (const InkTubePair& p : Game().listInkTubePair) {
    Plug(*p.inkTube, *p.inkCartridge);
    Settle();
  }
  world.Frame();
  EXPECT_EQ(Game().gameState(), GameState::Win);
}

TEST_F(PrinterGame, RestartReloadsTheScene) {
  StartWith();
  StartPlaying();
  eng::Ref<PrinterGameManager> before(&Game());
  Game().RestartGame(0.5f);
  world.RunFor(0.3);
  EXPECT_TRUE(before);
  EXPECT_FALSE(Game().inkDragger->enabled());
  world.RunFor(0.4);
  EXPECT_FALSE(before);
  EXPECT_EQ(Count("level_start"), 2);
}

// The bot wins through the finger with different seeds (the shuffles differ).
class PrinterBot : public PrinterFixture, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(PrinterBot, WinsThroughPointerInput) {
  ThreadSafeRandom::Seed(GetParam());
  StartWith();
  PrinterAutoplay bot;
  InjectedFinger finger(world);
  const double limit = 30.0;
  while (TimeOf("clear_shown") < 0 && Since() < limit) {
    bot.Step(world, finger);
    world.Frame();
    finger.AfterFrame();
  }
  EXPECT_GT(TimeOf("clear_shown"), 0);
  EXPECT_EQ(Count("fail_shown"), 0);
  EXPECT_LT(TimeOf("clear_shown") - created, 20.0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PrinterBot, ::testing::Values(1u, 2u, 3u, 17u, 99u, 2026u));

TEST(PrinterCatalogue, ShipsPrinterStages) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  for (const StageData& s : c.stages) n += s.Type() == StageType::Printer;
  EXPECT_GE(n, 1);
}

}  // namespace
}  // namespace mischief::printer::testing
