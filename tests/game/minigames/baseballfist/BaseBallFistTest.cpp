/*
 * Covers the rock, paper, scissors duel from its rules and data up to whole levels played by
 * tapping. The first tests check the result table, the reading of catalogue records and the
 * template's own script without a running stage. The rest start a stage with a script of rival
 * moves, choose hands through the menu and follow HP, clothing layers, hearts, animations and the
 * time each step takes. A bout's damage lands about 1 s after the tap and the menu returns at
 * about 3 s, so most waits are chosen around those two marks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/core/EffectManager.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/baseballfist/BaseBallFistAnimations.h"
#include "game/minigames/baseballfist/BaseBallFistGameManager.h"
#include "game/minigames/baseballfist/BaseBallFistStageManager.h"
#include "game/minigames/baseballfist/BaseBallFistTemplate.h"
#include "game/minigames/baseballfist/RegisterBaseBallFist.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::baseballfist {
namespace {

// Step of one frame at 60 per second; the timing tolerances below are multiples of it.
constexpr double FRAME = 1.0 / 60.0;
using Type = BaseBallFistItemType;
using Result = BaseBallFistGameManager::Result;
constexpr Type R = Type::Rock, P = Type::Paper, S = Type::Scissor;

TEST(BaseBallFistRules, RockPaperScissorsFromThePlayersSide) {
  const std::tuple<Type, Type, Result> table[] = {
      {R, R, Result::Draw}, {R, P, Result::Lose}, {R, S, Result::Win},
      {P, R, Result::Win},  {P, P, Result::Draw}, {P, S, Result::Lose},
      {S, R, Result::Lose}, {S, P, Result::Win},  {S, S, Result::Draw}};
  for (const auto& [player, rival, result] : table)
    EXPECT_EQ(BaseBallFistGameManager::CheckResult(player, rival), result)
        << NameOf(player) << " vs " << NameOf(rival);
  // The numbers are pinned as well as the names, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(Result::Draw), 0);
  EXPECT_EQ(static_cast<int>(Result::Win), 1);
  EXPECT_EQ(static_cast<int>(Result::Lose), 2);
}

// What the catalogue rejects, naming the field: an empty script, a hand that is none, a rival
// the template lacks.
TEST(BaseBallFistCatalogue, AnEmptyOrUnknownScriptOrARivalPastThemStopsTheLoad) {
  // Each record is paired with the field the error must name. For a bad move that includes its
  // index, so Lizard in second place gives rivalMoves[1].
  const std::pair<const char*, const char*> bad[] = {
      {R"({"rivalMoves": [], "TargetIndex": 0})", "dataSet.rivalMoves"},
      {R"({"rivalMoves": ["Rock", "Lizard"], "TargetIndex": 0})", "dataSet.rivalMoves[1]"},
      {R"({"rivalMoves": [1], "TargetIndex": 0})", "dataSet.rivalMoves[0]"},
      {R"({"rivalMoves": ["Rock"], "TargetIndex": 3})", "dataSet.TargetIndex"},
      {R"({"rivalMoves": ["Rock"], "TargetIndex": -1})", "dataSet.TargetIndex"}};
  for (const auto& [text, field] : bad) {
    SCOPED_TRACE(text);
    BaseBallFistDataSet d;
    const json j = json::parse(text);
    try {
      ReadRecord(&j, d, Where{"catalogue.json", 5, "dataSet"});
      // Reached when nothing was thrown, meaning that a bad record got through.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.entry, 5);
      EXPECT_EQ(e.field, field);
    }
  }
  // A record with no rivalMoves is valid and leaves the optional unset, unlike an empty list,
  // which is rejected above.
  BaseBallFistDataSet d;
  const json plain = json::parse(R"({"TargetIndex": 2})");
  ReadRecord(&plain, d, Where{"catalogue.json", 5, "dataSet"});
  EXPECT_FALSE(d.rivalMoves.has_value());  // the template's script plays

  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  // Sets keep the distinct values: the six entries must between them use scripts of 1 to 4 moves
  // and all three rivals. Adding or dropping such a stage in the catalogue means updating these
  // expectations.
  std::set<size_t> lengths;
  std::set<int> rivals;
  int entries = 0;
  for (const StageData& s : c.stages) {
    if (s.Type() != StageType::BaseBallFist) continue;
    ++entries;
    const auto& set = s.DataSet<BaseBallFistDataSet>();
    ASSERT_TRUE(set.rivalMoves.has_value());
    lengths.insert(set.rivalMoves->size());
    rivals.insert(set.TargetIndex);
  }
  EXPECT_EQ(entries, 6);
  EXPECT_EQ(lengths, (std::set<size_t>{1, 2, 3, 4}));
  EXPECT_EQ(rivals, (std::set<int>{0, 1, 2}));
}

TEST(BaseBallFistTemplateCheck, TheTemplatesOwnScriptIsCheckedAsTheKindRegisters) {
  EXPECT_NO_THROW(CheckTemplate());
  EXPECT_FALSE(TemplateRivalMoves().empty());
  const Where w{"baseballfist template", -1, "rivalMoves"};
  try {
    CheckRivalMoves({}, w);
    ADD_FAILURE() << "an empty script accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field, "rivalMoves");
  }
  try {
    // The first hand is valid, so the error has to point at index 1.
    CheckRivalMoves({R, static_cast<Type>(3)}, w);
    ADD_FAILURE() << "a hand that is none accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field, "rivalMoves[1]");
  }
}

class BaseBallFistGame : public mischief::testing::KindFixture<BaseBallFistStageManager> {
 protected:
  BaseBallFistGame() : KindFixture(&RegisterBaseBallFist) {}

  // Builds the data directly and skips the checks made on reading, so tests can pass a rival or a
  // hand that the catalogue would refuse.
  static BaseBallFistDataSet Script(std::vector<Type> moves, int rival = 0) {
    BaseBallFistDataSet d;
    d.rivalMoves = std::move(moves);
    d.TargetIndex = rival;
    return d;
  }
  // Finds the button by its object's name, "ItemButton/" and the hand's name. Null until the menu
  // has been filled, so callers check before using it.
  ButtonElement* Button(Type type) {
    const std::string name = std::string("ItemButton/") + std::string(NameOf(type));
    for (const auto& b : Game().gameUI->selectableElementList)
      if (b && b->gameObject().name == name) return b.Get();
    return nullptr;
  }
  // Waits for the menu, then taps the hand's button like a finger.
  void Choose(Type type) {
    // Being active is not enough: the button must also have reached nearly full scale before it is
    // tapped. A failed ASSERT here leaves Choose but not the calling test, which carries on.
    ASSERT_TRUE(RunUntil([&] {
      ButtonElement* b = Button(type);
      return b && b->gameObject().activeInHierarchy() && b->transform().localScale().x > 0.99f;
    })) << "no menu";
    // Brings the layout up to date so that the tap is aimed at where the button now stands.
    world.System<eng::UiSystem>().UpdateLayout();
    TapUi(Button(type)->gameObject());
  }
  bool MenuShown() { return Game().gameUI->buttonRoot->activeInHierarchy(); }
  // Joins the numbers of the fully shown layers as digits: 2 for the second alone, 13 for the
  // first and third together, 0 for none. A layer with no cloths, or with one of them hidden, does
  // not count as shown.
  static int ShownLayer(const BaseBallFistPlayer& d) {
    int shown = 0;
    const BaseBallFistPlayer::ClothLayer* layers[] = {&d.layer1, &d.layer2, &d.layer3};
    for (int i = 0; i < 3; ++i) {
      bool all = !layers[i]->cloths.empty();
      for (const auto& c : layers[i]->cloths) all = all && c->activeSelf();
      if (all) shown = shown * 10 + (i + 1);
    }
    return shown;  // 1, 2 or 3 when exactly one layer shows
  }
};

// The third case has no script and plays the template's; the fourth asks for rival 7 of three and
// gets the first.
TEST_F(BaseBallFistGame, TheChosenRivalAloneWithItsScriptOrTheTemplates) {
  const std::pair<BaseBallFistDataSet, int> cases[] = {{Script({S, P}, 1), 1},
                                                       {Script({R}, 2), 2},
                                                       {BaseBallFistDataSet{{}, 0}, 0},
                                                       {Script({P}, 7), 0}};
  for (const auto& [data, shown] : cases) {
    SCOPED_TRACE(shown);
    events.clear();
    StartWith({data});
    // Fetched anew for each case, after StartWith has set up that case's stage.
    BaseBallFistGameManager& g = Game();
    ASSERT_EQ(g.rivals.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(g.rivals[i]->gameObject().activeSelf(), int(i) == shown);
    EXPECT_EQ(g.rival.Get(), g.rivals[size_t(shown)].Get());
    EXPECT_EQ(g.rivalMoves, data.rivalMoves ? *data.rivalMoves : TemplateRivalMoves());
    EXPECT_EQ(ShownLayer(*g.rival), 1);
    EXPECT_EQ(g.rival->HP, 2);
  }
}

TEST_F(BaseBallFistGame, TheOpeningReadiesBothThenTheMenuOfThreeHandsStaysWhileChoosing) {
  StartWith({Script({R, P})});
  BaseBallFistGameManager& g = Game();
  // Given a number, RunUntil runs to a time; given a function, until it holds. The two stops, at
  // 0.95 s and about 1.03 s, bracket the moment both fighters get ready.
  RunUntil(1.0 - 3 * FRAME);
  EXPECT_FALSE(g.player->anim->GetBool(BaseBallFistParams::PREPARE));
  RunUntil(1.0 + 2 * FRAME);
  EXPECT_TRUE(g.player->anim->GetBool(BaseBallFistParams::PREPARE));
  EXPECT_TRUE(g.rival->anim->GetBool(BaseBallFistParams::PREPARE));
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  // The hands are added to the menu after the Prepare phase, so the list is still empty here.
  EXPECT_EQ(g.gameUI->selectableElementList.size(), 0u);
  RunUntil(1.3 + FRAME);
  // One and a half frames of slack is 0.025 s either way.
  EXPECT_NEAR(StateAt("Playing") - created, 1.3, 1.5 * FRAME);
  ASSERT_EQ(g.gameUI->selectableElementList.size(), 3u);
  for (Type t : {R, P, S}) ASSERT_NE(Button(t), nullptr) << NameOf(t);
  EXPECT_TRUE(MenuShown());
  EXPECT_FALSE(Button(R)->adMark->activeSelf());  // every hand is free
}

// The script Rock, Paper against Paper then Scissor: two won bouts of 3 s, the rival undressed
// a layer at a time, and the level ends after the second.
TEST_F(BaseBallFistGame, WinningBothBoutsUndressesTheRivalAndEndsTheLevel) {
  StartWith({Script({R, P})});
  BaseBallFistGameManager& g = Game();
  Choose(P);
  // Both waits of this bout are measured from one frame before Choose returned, with two frames,
  // about 0.033 s, of slack.
  const double first = world.clock.Time() - FRAME;
  // The bout is counted, the menu hidden and both hands shown right after the tap, while the
  // damage comes later.
  EXPECT_EQ(g.Bouts(), 1);
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(g.player->anim->GetBool(BaseBallFistParams::PREPARE));
  EXPECT_TRUE(g.player->hands[size_t(P)]->activeSelf());
  EXPECT_TRUE(g.rival->hands[size_t(R)]->activeSelf());
  RunUntil([&] { return g.rival->HP < 2; });
  EXPECT_NEAR(world.clock.Time() - first, 1.0, 2 * FRAME);
  // The layer follows the HP: 2 shows layer 1, 1 shows layer 2 and 0 shows layer 3.
  EXPECT_EQ(ShownLayer(*g.rival), 2);
  EXPECT_EQ(ShownLayer(*g.player), 1);
  EXPECT_EQ(g.outcomeText->text, "WIN!");
  RunUntil([&] { return MenuShown(); });
  EXPECT_NEAR(world.clock.Time() - first, 3.0, 2 * FRAME);
  EXPECT_TRUE(g.player->anim->GetBool(BaseBallFistParams::PREPARE));
  EXPECT_FALSE(Button(P)->checkImage->gameObject().activeSelf());  // unticked

  Choose(S);
  const double second = world.clock.Time() - FRAME;
  // Scissor beats the rival's second move, Paper, which takes its HP from 1 to 0. The level is won
  // at the damage mark, without waiting for the bout's 3 s to pass.
  RunUntil([&] { return g.gameState() == GameState::Win; });
  EXPECT_NEAR(world.clock.Time() - second, 1.0, 2 * FRAME);
  EXPECT_EQ(g.rival->HP, 0);
  EXPECT_EQ(ShownLayer(*g.rival), 3);
  EXPECT_TRUE(g.rival->anim->GetBool(BaseBallFistParams::DONE));
  EXPECT_TRUE(g.player->anim->GetBool(BaseBallFistParams::DONE));
  // The confetti is checked one frame after the state has changed.
  world.Frame();
  EXPECT_TRUE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  // Carries on to about 4 s after the tap, past the 3 s mark at which a normal bout brings the
  // menu back.
  RunFor(3.0);
  EXPECT_FALSE(MenuShown());  // the bout that ended the duel does not reopen it
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0, 1.5 * FRAME);
}

TEST_F(BaseBallFistGame, AOneMoveScriptRepeatsEveryBout) {
  StartWith({Script({S})});
  BaseBallFistGameManager& g = Game();
  for (int bout = 0; bout < 2; ++bout) {
    // The script has one move, so the second bout must wrap around to it instead of reading past
    // the end.
    EXPECT_EQ(g.NextRivalMove(), S);
    Choose(R);
    EXPECT_TRUE(g.rival->hands[size_t(S)]->activeSelf());
  }
  // Choose returns soon after the tap, so 1.2 s is enough for the second bout's damage to land and
  // take the rival from 1 to 0.
  RunFor(1.2);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_EQ(g.Bouts(), 2);
}

// Two draws in a row change nothing but the animations.
TEST_F(BaseBallFistGame, DrawsCostNothingAndTheMenuComesBack) {
  StartWith({Script({R, P})});
  BaseBallFistGameManager& g = Game();
  Choose(R);
  RunFor(1.05);
  EXPECT_EQ(g.outcomeText->text, "DRAW!");
  // The animator may still be blending into the pose, so the state counts whether it is current or
  // next.
  EXPECT_TRUE(g.player->anim->GetCurrentStateInfo().IsName(BaseBallFistParams::SAD) ||
              g.player->anim->GetNextStateInfo().IsName(BaseBallFistParams::SAD));
  // Waits for the menu to return from the first draw, then meets the script's second move, Paper,
  // with Paper.
  Choose(P);
  RunFor(3.1);
  EXPECT_EQ(g.player->HP, 2);
  EXPECT_EQ(g.rival->HP, 2);
  EXPECT_EQ(ShownLayer(*g.player), 1);
  EXPECT_EQ(ShownLayer(*g.rival), 1);
  EXPECT_EQ(g.player->hearts.size(), 2u);
  for (const auto& h : g.player->hearts) EXPECT_TRUE(h->activeSelf());
  EXPECT_EQ(g.gameState(), GameState::Playing);
  EXPECT_TRUE(MenuShown());
  // Counts both bouts and stands at 2 with a script of two moves, so the stored value is not
  // wrapped back to 0.
  EXPECT_EQ(g.currentMove, 2);
}

TEST_F(BaseBallFistGame, LosingBothBoutsAlsoEndsTheLevelAsWon) {
  // The rival plays Paper in both bouts and Rock loses to it each time, taking the player's HP
  // from 2 to 0.
  StartWith({Script({P})});
  BaseBallFistGameManager& g = Game();
  Choose(R);
  RunFor(1.05);
  EXPECT_EQ(g.outcomeText->text, "LOSE!");
  EXPECT_EQ(ShownLayer(*g.player), 2);
  // At 1 HP the second heart is the one that has gone out.
  EXPECT_FALSE(g.player->hearts[1]->activeSelf());
  Choose(R);
  RunFor(1.05);
  EXPECT_EQ(g.player->HP, 0);
  EXPECT_EQ(ShownLayer(*g.player), 3);
  EXPECT_EQ(g.gameState(), GameState::Win);
  // Long enough for the clear screen, which follows the win by about 1 s.
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("failure_shown"), 0);
}

TEST_F(BaseBallFistGame, AScriptMadeInCodeWithAHandThatIsNonePlaysRock) {
  // A hand of 7 can get this far because Script does no checking; the game replaces it as it plays
  // the move and logs its value and its place in the script.
  StartWith({Script({static_cast<Type>(7)})});
  BaseBallFistGameManager& g = Game();
  Choose(P);
  EXPECT_TRUE(Logged("BaseBallFist: rival move 7 at 0 is not a hand; playing Rock"));
  EXPECT_TRUE(g.rival->hands[size_t(R)]->activeSelf());
  RunFor(1.05);
  EXPECT_EQ(g.rival->HP, 1);  // Paper beat the Rock
}

}  // namespace
}  // namespace mischief::baseballfist
