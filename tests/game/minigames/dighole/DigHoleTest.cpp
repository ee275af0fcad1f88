#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "DigHoleFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/dighole/DigHoleAutoplay.h"
#include "game/minigames/dighole/DigHoleItems.h"
#include "game/minigames/dighole/DigHoleTemplate.h"

namespace mischief::dighole::testing {
namespace {

using Phase = DigHoleGameManager::GamePhase;
constexpr double FRAME = 1.0 / 60.0;

int ShownVictims(const DigHoleGameManager& g) {
  int n = 0;
  for (const auto& v : g.victims) n += v && v->activeSelf();
  return n;
}

struct VictimCase {
  int target;
  int shown;  // the victim that must be the visible one
};
// Test output names the case, not its bytes.
void PrintTo(const VictimCase& c, std::ostream* os) {
  *os << "target " << c.target;
}
class DigHoleVictims : public DigHoleFixture, public ::testing::WithParamInterface<VictimCase> {};

TEST_P(DigHoleVictims, ExactlyTheChosenVictimIsShown) {
  StartWithVictim(GetParam().target);
  DigHoleGameManager& g = Game();
  ASSERT_EQ(g.victims.size(), size_t(VICTIM_VARIANTS));
  EXPECT_EQ(ShownVictims(g), 1);
  EXPECT_EQ(g.victim(), g.victims[size_t(GetParam().shown)].Get());
}

// An index outside the victims takes the first one instead of reading past the list.
INSTANTIATE_TEST_SUITE_P(Indexes, DigHoleVictims,
                         ::testing::Values(VictimCase{0, 0}, VictimCase{2, 2}, VictimCase{3, 0},
                                           VictimCase{-1, 0}));

TEST(DigHoleCatalogue, ShippedEntriesPickVictimsAndItemsTheGameHas) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  const auto known = DigHoleItems::AllPaths();
  std::set<int> targets;
  int entries = 0;
  for (const StageData& s : c.stages) {
    if (s.Type() != StageType::DigHole) continue;
    ++entries;
    const auto& d = s.DataSet<DigHoleDataSet>();
    EXPECT_GE(d.TargetIndex, 0);
    EXPECT_LT(d.TargetIndex, VICTIM_VARIANTS);
    targets.insert(d.TargetIndex);
    for (const AssetRef& item : d.prankItems)
      EXPECT_NE(std::find(known.begin(), known.end(), item.path), known.end()) << item.path;
  }
  EXPECT_GE(entries, 2);
  EXPECT_GE(targets.size(), 2u);
}

using DigHoleGame = DigHoleFixture;

TEST_F(DigHoleGame, WaitsInPrepareUntilTheIntroStartsTheDigging) {
  StartWith();
  DigHoleGameManager& g = Game();
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_EQ(g.gamephase, Phase::Dig);
  const eng::GameObject& hint = g.transform().Find("RubHintHand")->gameObject();
  EXPECT_FALSE(hint.activeSelf());
  // Touches before the intro ends dig nothing.
  TouchAt(eng::Vec3(0));
  RunUntil(1.0);
  EXPECT_EQ(g.digAttempt, 0);
  Lift();
  RunToDig();
  Frame();
  EXPECT_TRUE(hint.activeSelf());  // the rubbing hint shows until the first dig
  const double playing = StateAt("Playing") - created;
  EXPECT_GT(playing, 1.0);
  EXPECT_LT(playing, 2.5);
  // The base's 2 s start delay changes nothing.
  RunUntil(4.0);
  EXPECT_EQ(g.gameState(), GameState::Playing);
  EXPECT_EQ(Count("state"), 1);
  TouchAt(eng::Vec3(0.1f, 0, 0));
  Frame();
  Frame();
  EXPECT_GE(g.digAttempt, 1);
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(DigHoleGame, DigPhaseEndsOnTheFirstTouchAfterMoreThan15CellsAnd40Attempts) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  const float r = g.digRadius * 0.95f;
  int cellsBefore = 0, attemptsBefore = 0;
  for (int pass = 0; pass < 6 && g.gamephase == Phase::Dig; ++pass) {
    for (float z = -r; z <= r && g.gamephase == Phase::Dig; z += 0.1f) {
      for (float x = -r; x <= r && g.gamephase == Phase::Dig; x += 0.1f) {
        if (x * x + z * z >= r * r) continue;
        cellsBefore = static_cast<int>(g.digPositions.size());
        attemptsBefore = g.digAttempt;
        TouchAt(eng::Vec3(x, 0, z));
        Frame();
        if (g.gamephase == Phase::Dig) {
          EXPECT_EQ(g.gameState(), GameState::Playing);
        }
      }
    }
  }
  ASSERT_EQ(g.gamephase, Phase::Put);
  EXPECT_LT(g.currentPhaseTime, 0.1f);  // restarted for the put phase
  // It ended on the touch that made both counts pass, not the one before and not by the timer.
  EXPECT_GT(static_cast<int>(g.digPositions.size()), 15);
  EXPECT_GT(g.digAttempt, 40);
  EXPECT_TRUE(cellsBefore <= 15 || attemptsBefore <= 40);
  EXPECT_LT(Since() - (StateAt("Playing") - created), 5.0);
  EXPECT_EQ(g.gameState(), GameState::Transition);
  EXPECT_TRUE(Ui().buttonRoot->activeSelf());
  EXPECT_FALSE(g.markerRing->activeSelf());
  // The ground is painted away at the centre: the hole is open.
  auto& tex = *g.digger->digArea->texture();
  EXPECT_LT(tex.GetPixel(tex.width() / 2, tex.height() / 2).a, 0.1f);
}

TEST_F(DigHoleGame, RubbingOnlyTheOuterRingEndsDiggingOnlyByTheTimer) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  const float ring = g.digRadius * 1.5f;  // between the radius and twice it
  int bursts = 0;
  g.digEffectPref = eng::Template("CountedBurst", [&bursts]() -> eng::GameObject& {
    ++bursts;
    return eng::GameObject::Create("Burst");
  });
  const double start = world.clock.Time();
  int i = 0;
  // Rub round the ring for 4.9 s: attempts count, no cell is dug, bursts spawn.
  while (world.clock.Time() - start < 4.9) {
    const float a = static_cast<float>(i++) * 0.21f;
    TouchAt(eng::Vec3(ring * std::cos(a), 0, ring * std::sin(a)));
    Frame();
  }
  EXPECT_EQ(g.gamephase, Phase::Dig);
  EXPECT_TRUE(g.digPositions.empty());
  EXPECT_GT(g.digAttempt, 100);
  // A dirt burst per cooldown at most: about 4.9 s / 0.2 s of them.
  EXPECT_NEAR(bursts, 4.9 / g.digCooldown, 2.0);
  ASSERT_FALSE(g.digPosition->children().empty());
  const eng::Transform* burst = g.digPosition->children().back();
  EXPECT_NEAR(burst->position().y, g.HoleCentre().y - 0.3f, 1e-4f);
  // Past 5 s without a touch nothing happens: the test runs on dig touches only.
  Lift();
  RunFor(0.6);
  EXPECT_EQ(g.gamephase, Phase::Dig);
  EXPECT_GT(g.currentPhaseTime, 5.0);
  TouchAt(eng::Vec3(ring, 0, 0));
  Frame();
  EXPECT_EQ(g.gamephase, Phase::Put);
  EXPECT_TRUE(g.digPositions.empty());
}

TEST_F(DigHoleGame, RingTouchesPaintWithHalfTheBrushOfANewCell) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  auto& tex = *g.digger->digArea->texture();
  const float perUnit = g.digger->digArea->TexelsPerUnit();
  auto erasedAlong = [&](eng::Vec3 at) {
    // Texels erased along the x axis through the touch, in texels.
    const int cx = static_cast<int>((at.x / DIG_AREA_SIZE + 0.5f) * tex.width());
    const int cy = static_cast<int>((at.z / DIG_AREA_SIZE + 0.5f) * tex.height());
    int n = 0;
    for (int x = cx - 60; x <= cx + 60; ++x) n += tex.GetPixel(x, cy).a < 0.5f;
    return n;
  };
  const eng::Vec3 inHole(0.3f, 0, 0.3f), inRing(0.0f, 0, -0.95f);
  TouchAt(inHole);
  Frame();
  ASSERT_EQ(g.digPositions.size(), 1u);
  Lift();
  Frame();
  TouchAt(inRing);
  Frame();
  EXPECT_EQ(g.digPositions.size(), 1u);
  EXPECT_EQ(g.digAttempt, 2);
  const int full = erasedAlong(inHole), half = erasedAlong(inRing);
  EXPECT_GT(full, 0);
  EXPECT_NEAR(static_cast<float>(half) / full, 0.5f, 0.15f);
  EXPECT_NEAR(static_cast<float>(full), g.digger->brushSize * 2.0f * 0.9f, 8.0f);
  EXPECT_GT(perUnit, 100.0f);
  // Touches beyond twice the radius are not digs at all, and park the shovel.
  Lift();
  Frame();
  TouchAt(eng::Vec3(g.digRadius * 2.1f, 0, 0));
  Frame();
  EXPECT_EQ(g.digAttempt, 2);
  EXPECT_EQ(g.digger->shovel->transform().position(), DigWithMouse::SHOVEL_PARK);
}

// Cells are a quarter unit wide, truncated toward zero, so the ones either side of an axis
// share index 0; only touches inside the hole dig a cell, each cell once.
// The dig phase needs more than 15 cells and more than 40 touches: 16 cells in 16 touches are not
// enough, and neither are 40 touches; the 41st ends it.
TEST_F(DigHoleGame, BothCountsMustPassToEndTheDigPhase) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  g.digRadius = 10.0f;  // room for sixteen cells
  for (int i = 0; i < 16; ++i) g.DigAtPos(0.3f * static_cast<float>(i), 0.0f, true);
  EXPECT_EQ(g.digPositions.size(), 16u);
  while (g.digAttempt < 40) g.DigAtPos(0.0f, 0.0f, true);
  EXPECT_EQ(g.gamephase, Phase::Dig);
  g.DigAtPos(0.0f, 0.0f, true);
  EXPECT_EQ(g.gamephase, Phase::Put);
}

TEST_F(DigHoleGame, DigAtPosCellsAndCounts) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  struct Case {
    float x, z;
    bool atHole;
    bool dug;
    std::pair<int, int> cell;
  };
  const Case cases[] = {
      {0.2f, -0.2f, true, true, {0, 0}},   {-0.24f, 0.1f, true, false, {0, 0}},
      {0.26f, -0.3f, true, true, {1, -1}}, {-0.51f, 0.0f, true, true, {-2, 0}},
      {0.9f, 0.9f, false, false, {3, 3}},  {0.26f, -0.3f, true, false, {1, -1}},
  };
  int attempts = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(g.DigAtPos(c.x, c.z, c.atHole), c.dug) << c.x << "," << c.z;
    EXPECT_EQ(g.digAttempt, ++attempts);
  }
  EXPECT_EQ(g.digPositions, (std::vector<std::pair<int, int>>{{0, 0}, {1, -1}, {-2, 0}}));
}

// With the default radius of 0.1 every touch inside the hole is cell (0, 0): the cell rule can
// never hold, and the 5 s timer ends digging.
TEST_F(DigHoleGame, DefaultRadiusLeavesOnlyTheTimer) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  g.digRadius = 0.1f;
  const double start = world.clock.Time();
  int i = 0;
  while (g.gamephase == Phase::Dig && world.clock.Time() - start < 8.0) {
    const float a = static_cast<float>(i++) * 0.7f;
    TouchAt(eng::Vec3(0.09f * std::cos(a), 0, 0.09f * std::sin(a)));
    Frame();
  }
  EXPECT_EQ(g.gamephase, Phase::Put);
  EXPECT_EQ(g.digPositions, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_NEAR(world.clock.Time() - start, 5.0, 3 * FRAME);
}

TEST_F(DigHoleGame, TheBotDigsPutsBuriesAndWins) {
  StartWithVictim(1);
  DigHoleAutoplay bot;
  std::vector<GameState> seen;
  const double end = world.clock.Time() + 40.0;
  while (Count("clear_shown") == 0 && world.clock.Time() < end) {
    bot.Step(world, finger);
    Frame();
    if (DigHoleGameManager* now = DigHoleGameManager::GetInstance();
        now && (seen.empty() || seen.back() != now->gameState()))
      seen.push_back(now->gameState());
  }
  ASSERT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(seen, (std::vector<GameState>{GameState::Prepare, GameState::Playing,
                                          GameState::Transition, GameState::Win}));
  EXPECT_LT(TimeOf("clear_shown") - created, 25.0);
}

TEST_F(DigHoleGame, BuryingCoversTheHoleAndThePrankWinsAfterTheDelays) {
  StartWith();
  DigThrough();
  DigHoleGameManager& g = Game();
  SettleButtons();
  TapUi(Ui().selectableElementList[0]->gameObject());
  ASSERT_TRUE(Dragger().target);
  TouchAt(eng::Vec3(0));
  while (g.numberOfPutItem < 3 && Since() < 30) Frame();
  Lift();
  Frame();
  ASSERT_TRUE(Ui().nextBtn->gameObject().activeInHierarchy());
  RunFor(1.0);  // the drops land in the hole
  TapUi(Ui().nextBtn->gameObject());
  const double next = world.clock.Time();
  EXPECT_EQ(g.gamephase, Phase::Bury);
  EXPECT_FALSE(Ui().nextBtn->gameObject().activeSelf());
  EXPECT_FALSE(Dragger().target->activeSelf());
  EXPECT_EQ(g.releasedItems.size(), 3u);  // all fell in: none cleared
  EXPECT_FALSE(g.buryAnimator->gameObject().activeSelf());
  // The leaves come 1 s after Next, the end scene 2 s after that, the prank 0.5 s later.
  while (!g.buryAnimator->gameObject().activeSelf() && world.clock.Time() < next + 5) Frame();
  EXPECT_NEAR(world.clock.Time() - next, 1.0, 3 * FRAME);
  while (g.digPosition->gameObject().activeSelf() && world.clock.Time() < next + 6) Frame();
  EXPECT_NEAR(world.clock.Time() - next, 3.0, 3 * FRAME);
  EXPECT_FALSE(Ui().buttonRoot->activeSelf());
  while (!g.prankTimeline->IsPlaying() && world.clock.Time() < next + 7) Frame();
  EXPECT_NEAR(world.clock.Time() - next, 3.5, 3 * FRAME);
  // The victim falls in, the leaves blow apart, and the stage is won.
  while (g.gameState() != GameState::Win && world.clock.Time() < next + 15) Frame();
  ASSERT_EQ(g.gameState(), GameState::Win);
  EXPECT_FALSE(g.buryAnimator->enabled());
  EXPECT_LT(g.victim()->transform().position().y, -0.5f);
  int freed = 0;
  for (auto* rb : g.buryAnimator->gameObject().GetComponentsInChildren<eng::Rigidbody>())
    freed += !rb->isKinematic();
  EXPECT_GT(freed, 50);
  const double won = world.clock.Time();
  while (Count("clear_shown") == 0 && world.clock.Time() < won + 5) Frame();
  EXPECT_NEAR(TimeOf("clear_shown") - won, g.winDelay + 1.0, 3 * FRAME);
}

TEST_F(DigHoleGame, WinningTwiceReportsTheClearOnce) {
  StartWith();
  RunToDig();
  Game().WinGame(0.5f);
  RunFor(0.3);
  Game().WinGame(0.0f);
  RunFor(3.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 0.5 + 1.0, 3 * FRAME);
}

// A body reached through several colliders of its own and as their parent is pushed once.
TEST_F(DigHoleGame, TheBlastPushesEachBodyOnce) {
  StartWith();
  RunToDig();
  DigHoleGameManager& g = Game();
  const eng::Vec3 c = g.HoleCentre();
  auto body = [&](const char* name, float x, int extraColliders) -> eng::Rigidbody& {
    eng::GameObject& go = eng::GameObject::Create(name, &g.transform());
    go.transform().SetPosition(c + eng::Vec3(x, 0.5f, 0));
    go.AddComponent<eng::BoxCollider>().SetSize(eng::Vec3(0.2f));
    for (int i = 0; i < extraColliders; ++i) {
      eng::GameObject& part = eng::GameObject::Create("Part", &go.transform());
      part.AddComponent<eng::BoxCollider>().SetSize(eng::Vec3(0.1f));
    }
    auto& rb = go.AddComponent<eng::Rigidbody>();
    rb.SetKinematic(true);
    rb.SetUseGravity(false);
    return rb;
  };
  eng::Rigidbody& single = body("Single", -0.8f, 0);
  eng::Rigidbody& multi = body("Multi", 0.8f, 3);
  RunFor(0.1);  // into the simulation before the blast
  g.ExplodeLeaf();
  EXPECT_FALSE(single.isKinematic());
  EXPECT_FALSE(multi.isKinematic());
  RunFor(0.05);
  const float a = glm::length(single.velocity()), b = glm::length(multi.velocity());
  // Force 10 from 0.8 below the hole centre, lifted by 0.2, fading to nothing 3 away: the body
  // 1.7 from that point (mass 1) takes 10 x (1 - 1.7 / 3).
  EXPECT_NEAR(a, 10.0f * (1.0f - 1.7f / 3.0f) / single.mass(), 0.05f);
  EXPECT_NEAR(b, a, 0.05f * a);
}

}  // namespace
}  // namespace mischief::dighole::testing
