#include <gtest/gtest.h>

#include <string>

#include "EmojiPuzzleFixture.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "tests/game/minigames/support/CatalogueRejects.h"

namespace mischief::emojipuzzle::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;

using EmojiPuzzleGame = EmojiPuzzleFixture;

TEST_F(EmojiPuzzleGame, ColumnsAreBuiltFromTheDataSetAndPlayStartsAfterTheOpening) {
  StartWith({Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1})});
  EmojiPuzzleGameManager& g = Game();
  EXPECT_EQ(BaseGameManager::Instance(), &g);
  ASSERT_EQ(g._left.size(), 3u);
  ASSERT_EQ(g._right.size(), 3u);
  EXPECT_EQ(g._right[0]->_SpriteIndex, 2);
  EXPECT_EQ(g._right[2]->_ListIndex, 2);
  EXPECT_EQ(g._left[1]->gameObject().name, "EmojiL1");
  EXPECT_EQ(g._right[2]->gameObject().name, "EmojiR2");
  EXPECT_EQ(g._left[1]->_image->sprite.texture, eng::Sprites::Load("emoji/Laugh").texture);
  EXPECT_EQ(g._right[0]->_image->sprite.texture, eng::Sprites::Load("emoji/Cry").texture);
  EXPECT_FALSE(g._left[0]->IsLinked());
  // The left column top to bottom, and across from the right one.
  EXPECT_LT(At(L(0)).y, At(L(1)).y);
  EXPECT_LT(At(L(1)).y, At(L(2)).y);
  EXPECT_NEAR(At(L(1)).y, At(R(1)).y, 1.0f);
  EXPECT_LT(At(L(1)).x, At(R(1)).x);

  EXPECT_EQ(g.gameState(), GameState::Prepare);
  RunUntil(EmojiPuzzleGameManager::PLAY_AFTER - 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  RunUntil(EmojiPuzzleGameManager::PLAY_AFTER + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, 0.8, 1.5 * FRAME);
  EXPECT_EQ(g.Phase(), "Link");
}

TEST_F(EmojiPuzzleGame, TouchesBeforePlayAreIgnored) {
  StartWith({Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1})});
  RunUntil(0.3);
  DrawLine(L(0), R(1));
  EXPECT_TRUE(Game()._emojiLinks.empty());
  EXPECT_EQ(ShownLines(), 0);
}

TEST_F(EmojiPuzzleGame, ARightLinkTurnsGreenAWrongOneRedAndOnlyAllRightWins) {
  Play(Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1}));
  EmojiPuzzleGameManager& g = Game();
  DrawLine(L(0), R(2));  // Smile to Cry: wrong
  ASSERT_EQ(g._emojiLinks.size(), 1u);
  EXPECT_FALSE(g._emojiLinks[0]._IsCorrect);
  EXPECT_EQ(g._emojiLinks[0]._Line->color(), g._incorrectColor);
  EXPECT_EQ(L(0)._outline->color, g._incorrectColor);
  EXPECT_EQ(R(2)._outline->color, g._incorrectColor);
  EXPECT_TRUE(L(0).IsLinked());
  EXPECT_TRUE(R(2).IsLinked());

  DrawLine(L(1), R(0));  // Laugh to Cry: wrong too
  DrawLine(L(2), R(1));  // Cry to Smile... wrong, with a third link every left picture is linked
  EXPECT_EQ(g._emojiLinks.size(), 3u);
  RunFor(1.5);
  EXPECT_EQ(g.gameState(), GameState::Playing);  // all linked, not all right
  EXPECT_EQ(Count("clear_shown"), 0);

  // Redraw them right: each new link replaces the old ones of both its pictures.
  DrawLine(L(0), R(1));
  DrawLine(L(1), R(2));
  EXPECT_EQ(g.gameState(), GameState::Playing);
  DrawLine(L(2), R(0));
  ASSERT_EQ(g._emojiLinks.size(), 3u);
  for (const auto& link : g._emojiLinks) {
    EXPECT_TRUE(link._IsCorrect);
    EXPECT_EQ(link._Line->color(), g._correctColor);
  }
  EXPECT_EQ(ShownLines(), 3);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_TRUE(g._isWon);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(R(i).IsLinked());
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return Count("clear_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 1.0, 3 * FRAME);
  RunFor(2.0);
  EXPECT_EQ(Count("clear_shown"), 1);
}

TEST_F(EmojiPuzzleGame, AfterTheWinPressesAndDragsChangeNothing) {
  Play(Stage({"Smile", "Laugh"}, {0, 1}, {1, 0}));
  DrawLine(L(0), R(1));
  DrawLine(L(1), R(0));
  ASSERT_TRUE(Game()._isWon);
  DrawLine(L(0), R(0));
  EXPECT_EQ(Game()._emojiLinks.size(), 2u);
  EXPECT_TRUE(Game()._emojiLinks[0]._IsCorrect);
  EXPECT_FALSE(Game()._selected);
}

TEST_F(EmojiPuzzleGame, ADragOntoThePictureColumnItStartedInDoesNotLink) {
  Play(Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1}));
  EmojiPuzzleGameManager& g = Game();
  DrawLine(At(L(0)), At(L(2)), false);
  EXPECT_TRUE(g._emojiLinks.empty());
  EXPECT_EQ(g._selected.Get(), &L(0));
  // The loose end follows the finger, in canvas units.
  const eng::Canvas& canvas = *g._panel->canvas();
  const eng::Vec2 end = g._lineRenderer->GetPosition(1);
  const eng::Vec2 under = canvas.ScreenToCanvas(At(L(2)));
  EXPECT_NEAR(end.x, under.x, 0.5f);
  EXPECT_NEAR(end.y, under.y, 0.5f);
  EXPECT_EQ(g._lineRenderer->GetPosition(0), canvas.ScreenToCanvas(At(L(0))));
  // Let go there: the picture loses its outline and the unfinished line disappears.
  finger.Up(At(L(2)));
  Frame();
  EXPECT_FALSE(g._selected);
  EXPECT_FALSE(L(0).IsLinked());
  EXPECT_FALSE(L(2).IsLinked());
  EXPECT_EQ(g._lineRenderer->positionCount(), 0);
  EXPECT_EQ(ShownLines(), 0);
}

TEST_F(EmojiPuzzleGame, FailedTriesReuseOneLineInsteadOfLeavingDeadOnes) {
  Play(Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1}));
  const int before = AllLines();
  for (int i = 0; i < 5; ++i) DrawLine(At(L(i % 3)), At(L((i + 1) % 3)));
  EXPECT_EQ(AllLines(), before);
  DrawLine(L(0), R(1));
  for (int i = 0; i < 4; ++i) DrawLine(At(R(0)), At(R(2)));  // from the right column too
  RunFor(0.1);
  EXPECT_EQ(AllLines(), before + 1);
  EXPECT_EQ(ShownLines(), 1);
}

TEST_F(EmojiPuzzleGame, StartingFromALinkedPictureTakesItsLineUpAgain) {
  Play(Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1}));
  EmojiPuzzleGameManager& g = Game();
  DrawLine(L(0), R(1));
  const UiLine* line = g._emojiLinks.at(0)._Line.Get();
  // Press the linked right picture and hold: the link is gone and its line is the one drawn.
  DrawLine(At(R(1)), At(R(1)) + eng::Vec2(-60.0f, 0.0f), false);
  EXPECT_TRUE(g._emojiLinks.empty());
  EXPECT_EQ(g._lineRenderer.Get(), line);
  EXPECT_FALSE(L(0).IsLinked());  // its partner lost its outline
  EXPECT_TRUE(R(1).IsLinked());   // the picture the new line starts from
  // Finish onto another left picture.
  for (int i = 1; i <= 10; ++i) {
    finger.Move(At(R(1)) + (At(L(2)) - At(R(1))) * (i / 10.0f));
    Frame();
  }
  finger.Up(At(L(2)));
  Frame();
  ASSERT_EQ(g._emojiLinks.size(), 1u);
  EXPECT_EQ(g._emojiLinks[0].Left.Get(), &L(2));
  EXPECT_EQ(g._emojiLinks[0].Right.Get(), &R(1));
  EXPECT_EQ(g._emojiLinks[0]._Line.Get(), line);
  EXPECT_FALSE(g._emojiLinks[0]._IsCorrect);
  EXPECT_EQ(ShownLines(), 1);
}

TEST_F(EmojiPuzzleGame, LinkingOntoALinkedPictureDestroysTheOldLink) {
  Play(Stage({"Smile", "Laugh", "Cry"}, {0, 1, 2}, {2, 0, 1}));
  EmojiPuzzleGameManager& g = Game();
  DrawLine(L(0), R(1));
  eng::Ref<UiLine> old = g._emojiLinks.at(0)._Line;
  DrawLine(L(2), R(1));
  Frame();
  ASSERT_EQ(g._emojiLinks.size(), 1u);
  EXPECT_EQ(g._emojiLinks[0].Left.Get(), &L(2));
  EXPECT_FALSE(old);  // its line object is gone
  EXPECT_FALSE(L(0).IsLinked());
  EXPECT_EQ(ShownLines(), 1);
}

TEST_F(EmojiPuzzleGame, ARepeatedPictureWinsWithEitherOfItsTwins) {
  // Two Angry on the left, two on the right (and a spare Love on the right).
  Play(Stage({"Angry", "Cry", "Love"}, {0, 1, 0}, {0, 2, 1, 0}));
  DrawLine(L(0), R(3));
  DrawLine(L(2), R(0));
  DrawLine(L(1), R(2));
  EXPECT_EQ(Game().gameState(), GameState::Win);
}

TEST_F(EmojiPuzzleGame, TheBotWinsThroughPointerInput) {
  Play(Stage({"Scared", "Sick", "Devil", "Dizzy", "Laugh"}, {0, 1, 2, 3, 4}, {4, 2, 0, 3, 1}));
  EmojiPuzzleAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Count("clear_shown") > 0;
      },
      30.0));
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("error"), 0);
}

// The data-set checks run when the catalogue is read: a stage that can never be won, or names a
// picture that does not exist, stops the start naming file, entry and field.
using mischief::testing::RejectedDataSet;
class EmojiPuzzleCatalogueCheck : public ::testing::TestWithParam<RejectedDataSet> {};

TEST_P(EmojiPuzzleCatalogueCheck, RejectsUnplayableData) {
  mischief::testing::ExpectRejected("EmojiPuzzle", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmojiPuzzleCatalogueCheck,
    ::testing::Values(
        RejectedDataSet{"NoPictures", R"({"_EmojiList": [], "_Left": [], "_Right": []})",
                        "dataSet._EmojiList"},
        RejectedDataSet{"EmptyLeft", R"({"_EmojiList": ["emoji/Smile"], "_Left": [],
                        "_Right": [0]})",
                        "dataSet._Left"},
        RejectedDataSet{"UnknownPicture",
                        R"({"_EmojiList": ["emoji/Nope"], "_Left": [0], "_Right": [0]})",
                        "dataSet._EmojiList[0]"},
        RejectedDataSet{"LeftIndexOutside",
                        R"({"_EmojiList": ["emoji/Smile"], "_Left": [1], "_Right": [0]})",
                        "dataSet._Left[0]"},
        RejectedDataSet{"RightIndexNegative",
                        R"({"_EmojiList": ["emoji/Smile"], "_Left": [0], "_Right": [0, -1]})",
                        "dataSet._Right[1]"},
        // Two Smiles to match and only one to match them with.
        RejectedDataSet{"Unmatchable", R"({"_EmojiList": ["emoji/Smile", "emoji/Sad"],
                        "_Left": [0, 0], "_Right": [0, 1]})",
                        "dataSet._Right"}),
    mischief::testing::CaseName());

TEST(EmojiPuzzleCatalogue, ShippedEntriesAreSixWinnableStagesOfThreeToFiveRows) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  for (const StageData& s : c.stages) {
    if (s.Type() != StageType::EmojiPuzzle) continue;
    ++n;
    const auto& d = s.DataSet<EmojiPuzzleDataSet>();
    EXPECT_GE(d._Left.size(), 3u);
    EXPECT_LE(d._Left.size(), 5u);
    EXPECT_EQ(d._Right.size(), d._Left.size());
  }
  EXPECT_EQ(n, 6);
}

}  // namespace
}  // namespace mischief::emojipuzzle::testing
