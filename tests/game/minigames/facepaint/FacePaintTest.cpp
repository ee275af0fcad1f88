#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/facepaint/FacePaintAutoplay.h"
#include "game/minigames/facepaint/FacePaintStageManager.h"
#include "game/minigames/facepaint/FacePaintTemplate.h"
#include "game/minigames/facepaint/RegisterFacePaint.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::facepaint {
namespace {

TEST(FacePaintData, AVictimTheBedDoesNotHoldIsRefusedAndTheCatalogueHasEach) {
  for (int index : {-1, VICTIM_COUNT}) {
    FacePaintDataSet d;
    const json j = {{"TargetIndex", index}};
    try {
      ReadRecord(&j, d, Where{"catalogue.json", 2, "dataSet"});
      ADD_FAILURE() << index << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, "dataSet.TargetIndex");
    }
  }
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::vector<int> seen(VICTIM_COUNT, 0);
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::FacePaint) ++seen[size_t(s.DataSet<FacePaintDataSet>().TargetIndex)];
  for (int n : seen) EXPECT_GE(n, 1);
}

class FacePaintTest : public mischief::testing::KindFixture<FacePaintStageManager> {
 protected:
  FacePaintTest() : KindFixture(&RegisterFacePaint) {}

  void StartVictim(int index = 0) { StartWith(std::vector<FacePaintDataSet>{{index}}); }
  DefaultSelectMenuGameUI& Menu() { return *Game().gameUI; }
  PaintToolDragger& Dragger() { return *Game().paintToolDragger; }
  HeadPaintLayer& Layer() { return *Game().victimFace->paint; }
  const eng::Camera& Cam() { return *Game().cam; }
  // Up to the painting with the menu's buttons popped in, then a tool chosen.
  void ChooseTool(int index) { TapUi(Menu().selectableElementList[size_t(index)]->gameObject()); }
  void StartPainting(int tool = 0) {
    StartPlaying();
    RunFor(ButtonElement::POP_SECONDS);
    ChooseTool(tool);
  }
  eng::Vec2 OnFace(eng::Vec2 uv) { return ScreenOf(Cam(), Layer().PointAt(uv)); }
  // Presses on the tool and moves it round the face for `frames` frames; stays down.
  void Doodle(int frames) {
    finger.Down(ScreenOf(Cam(), Dragger().target->transform().position()));
    Frame();
    for (int i = 0; i < frames; ++i) {
      const float a = 6.2832f * static_cast<float>(i) / 30.0f;
      finger.Move(OnFace({0.5f + 0.07f * std::cos(a), 0.52f + 0.09f * std::sin(a)}));
      Frame();
    }
  }
  void Lift() {
    finger.Up(OnFace({0.5f, 0.5f}));
    Frame();
  }
  bool DoneUp() { return Menu().nextBtn->gameObject().activeInHierarchy(); }
  // Texels of the face (the front, a quarter of the head across) near `colour`.
  int FaceTexels(const eng::Color& colour) {
    const eng::Texture& t = *Layer().surface->texture();
    int n = 0;
    for (int y = int(0.35f * t.height()); y < int(0.7f * t.height()); ++y)
      for (int x = int(0.375f * t.width()); x < int(0.625f * t.width()); ++x) {
        const eng::Color c = t.GetPixel(x, y);
        n += std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 0.15f;
      }
    return n;
  }
};

TEST_F(FacePaintTest, TheVictimSleepsWhileTheIntroRunsAndTheMenuComesAtTwoSeconds) {
  StartVictim(2);
  EXPECT_EQ(Game().victimFace.Get(), Game().victimFaces[2].Get());
  EXPECT_FALSE(Game().victimFaces[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Game().victimFace->eyes->Lids(), 100.0f);
  EXPECT_FALSE(Menu().buttonRoot->activeInHierarchy());
  RunUntil(1.9);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  StartPlaying();
  EXPECT_NEAR(Since(), 2.0, 0.05);
  EXPECT_TRUE(Menu().buttonRoot->activeInHierarchy());
  EXPECT_EQ(Menu().selectableElementList.size(), 3u);
  // The face's collider holds the sleeping face.
  ASSERT_NE(Game().victimFace->faceCollider->mesh(), nullptr);
  EXPECT_GT(Game().victimFace->faceCollider->mesh()->TriangleCount(), 0u);
  EXPECT_FALSE(DoneUp());
}

TEST_F(FacePaintTest, AHoveringPointerMovesNothingAndCountsNothing) {
  StartVictim();
  StartPainting();
  const eng::Vec3 at = Dragger().target->transform().position();
  auto& input = world.System<eng::Input>();
  // Whatever selected the menu's button (which alone would hold the tool still) is let go.
  world.System<eng::EventSystem>().SetSelectedGameObject(nullptr);
  // The mouse moves on from the menu button it clicked, as far as from the tool to the face,
  // no button held.
  const eng::Vec2 from = *UiCenter(Menu().selectableElementList[0]->gameObject());
  const eng::Vec2 to = from + OnFace({0.5f, 0.5f}) - ScreenOf(Cam(), at);
  for (int i = 0; i <= 40; ++i) {
    input.Inject(0, eng::PointerAction::Move, from + (to - from) * (i / 40.0f));
    Frame();
  }
  EXPECT_EQ(Game().paintedCount, 0);
  EXPECT_EQ(Dragger().target->transform().position(), at);
}

TEST_F(FacePaintTest, AStrokeThatMissesTheFaceCountsNothingAndNeverEnds) {
  StartVictim();
  StartPainting();
  // The tool waits beside the face; moved about below it, it never meets the face.
  const eng::Vec2 tool = ScreenOf(Cam(), Dragger().target->transform().position());
  Drag(tool, tool + eng::Vec2(-120.0f, 60.0f), 30);
  EXPECT_NE(Dragger().target->transform().position().y, 0.0f);
  RunFor(5.0);
  EXPECT_EQ(Game().paintedCount, 0);
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_FALSE(DoneUp());
}

TEST_F(FacePaintTest, EachFrameOnTheFaceIsAHitAndDoneShowsOnceAfterTenHitsAndASecond) {
  StartVictim();
  StartPainting(1);
  Doodle(30);
  const int hits = Game().paintedCount;  // the way from the tool's place onto the face is off it
  EXPECT_GE(hits, 25);
  EXPECT_FALSE(DoneUp());  // many hits but not yet a second of painting
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_EQ(Game().paintedCount, hits + i + 1);  // held on the face: a hit each frame
  }
  Doodle(30);
  EXPECT_TRUE(DoneUp());
  // Offered once: put away, it stays away while the painting goes on.
  Menu().ShowNextBtn(false);
  Doodle(10);
  EXPECT_FALSE(DoneUp());
  // The marker's red is on the face.
  EXPECT_GT(FaceTexels(Game().tools[1]->color), 500);
}

TEST_F(FacePaintTest, ThreeSecondsWithoutAFingerAfterASecondOfPaintingEndIt) {
  StartVictim();
  StartPainting();
  const double first = Since();
  Doodle(12);
  Lift();
  RunUntil(first + 1.0 + 3.0 - 0.1);
  EXPECT_TRUE(Game().IsPlaying());
  RunUntil(first + 1.0 + 3.0 + 0.1);
  EXPECT_EQ(Game().gameState(), GameState::Transition);
}

TEST_F(FacePaintTest, AHeldFingerKeepsThePaintingGoingAndANewToolKeepsTheCount) {
  StartVictim();
  StartPainting(0);
  Doodle(20);
  RunFor(6.0);  // held still, on the face
  EXPECT_TRUE(Game().IsPlaying());
  Lift();
  PaintTool* pen = Dragger().target.Get();
  const int hits = Game().paintedCount;
  ChooseTool(2);
  EXPECT_FALSE(pen->gameObject().activeSelf());
  EXPECT_TRUE(Dragger().target->gameObject().activeSelf());
  EXPECT_EQ(Game().paintedCount, hits);
}

TEST_F(FacePaintTest, TheBotDoodlesPressesDoneAndTheVictimWakesToAWin) {
  StartVictim(1);
  FacePaintAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Game().gameState() == GameState::Win;
      },
      20.0));
  EXPECT_NEAR(StateAt("Win") - StateAt("Transition"), 0.5 + 2.2, 0.05);
  EXPECT_EQ(Game().victimFace->eyes->Lids(), 0.0f);
  EXPECT_GT(Game().paintedCount, 10);
  RunFor(2.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 2.0, 0.05);
}

}  // namespace
}  // namespace mischief::facepaint
