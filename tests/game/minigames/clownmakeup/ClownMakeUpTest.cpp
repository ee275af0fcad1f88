/*
 * Takes the clown make-up stage from the nose menu through painting to the prank and the win,
 * mostly with taps and drags at screen positions. ToPaint gets a test past the opening and the
 * nose choice, so the painting tests begin in the PAINT phase. Where exact progress matters they
 * call CheckProgress with chosen face coordinates instead of brushing. Results are read from the
 * phase name, the UI's texts and visibility, and the list of painted cells.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/clownmakeup/ClownMakeUpStageManager.h"
#include "game/minigames/clownmakeup/ClownNoseGamePhase.h"
#include "game/minigames/clownmakeup/ClownPaintGamePhase.h"
#include "game/minigames/clownmakeup/RegisterClownMakeUp.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::clownmakeup {
namespace {

class ClownMakeUpTest : public mischief::testing::KindFixture<ClownMakeUpStageManager> {
 protected:
  ClownMakeUpTest() : KindFixture(&RegisterClownMakeUp) {}

  WashingGameUI& Ui() { return *Game().gameUI; }
  // Relies on entry 1 of listGamePhase being the paint phase; if the list were reordered, the cast
  // would give null.
  ClownPaintGamePhase& Paint() {
    return *dynamic_cast<ClownPaintGamePhase*>(Game().listGamePhase[1].Get());
  }
  // A null component counts as not shown, and so does one whose own object is active under an
  // inactive parent.
  bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  bool NextUp() { return Shown(Ui().nextBtn.Get()); }
  // Through the opening and the nose menu (the first nose, which costs no video).
  void ToPaint() {
    StartWith(1);
    StartPlaying();
    // The buttons are given time to finish popping in and the layout is then updated, so the tap
    // is aimed at where the button has ended up.
    RunFor(ButtonElement::POP_SECONDS);
    world.System<eng::UiSystem>().UpdateLayout();
    TapUi(Ui().selectableElementList[0]->gameObject());
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(Game().Phase(), "PAINT");
  }
  // Goes from face coordinates to a world point on the painted face, then through the camera to
  // the screen, where the finger works.
  eng::Vec2 OnFace(eng::Vec2 uv) {
    return ScreenOf(*Game().cam, Game().victimFace->paint->PointAt(uv));
  }
};

TEST_F(ClownMakeUpTest, TheNoseMenuComesFirstWithoutTheBarAndAChosenNoseSticksToTheHead) {
  StartWith(1);
  StartPlaying();
  EXPECT_EQ(Game().Phase(), "NOSE");
  EXPECT_EQ(Ui().phaseName->text, "NOSE");
  EXPECT_FALSE(Shown(Ui().progressSlider.Get()));
  EXPECT_FALSE(NextUp());
  EXPECT_FALSE(Shown(Game().dragger.Get()));
  ASSERT_EQ(Ui().selectableElementList.size(), 3u);
  RunFor(ButtonElement::POP_SECONDS);
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(Ui().selectableElementList[0]->gameObject());
  ASSERT_TRUE(Game().noseWorn);
  // Hanging from the head bone makes the nose follow the head. Its position is therefore compared
  // in the bone's space, after 0.3 seconds to get there.
  EXPECT_EQ(Game().noseWorn->transform().parent(), Game().victimFace->headBone.Get());
  RunFor(0.3);
  EXPECT_NEAR(glm::length(Game().noseWorn->transform().localPosition() - Game().NoseOnHead()), 0.0f,
              1e-3f);
  // The paint phase shows its bar again, at 0 %, with the brush live.
  EXPECT_EQ(Game().Phase(), "PAINT");
  EXPECT_EQ(Ui().phaseName->text, "PAINT");
  EXPECT_TRUE(Shown(Ui().progressSlider.Get()));
  EXPECT_EQ(Ui().progressText->text, "0%");
  EXPECT_TRUE(Shown(Game().dragger.Get()));
  EXPECT_FALSE(Ui().buttonRoot->activeInHierarchy());
}

TEST_F(ClownMakeUpTest, EachNewCellCountsATenthAndNextComesAtEightCells) {
  ToPaint();
  ClownPaintGamePhase& p = Paint();
  struct Step {
    eng::Vec2 uv;
    const char* text;
    bool next;
  };
  // Cells are a tenth of the face wide and high: (0.09, 0.01) falls in the same cell as (0.05,
  // 0.05) and adds nothing, while (0.15, 0.05) opens the next. The last step is an eleventh cell,
  // which must not push the text past 100%.
  const Step steps[] = {{{0.05f, 0.05f}, "10%", false}, {{0.09f, 0.01f}, "10%", false},
                        {{0.15f, 0.05f}, "20%", false}, {{0.25f, 0.05f}, "30%", false},
                        {{0.35f, 0.05f}, "40%", false}, {{0.45f, 0.05f}, "50%", false},
                        {{0.55f, 0.05f}, "60%", false}, {{0.65f, 0.05f}, "70%", false},
                        {{0.75f, 0.05f}, "80%", true},  {{0.85f, 0.05f}, "90%", true},
                        {{0.95f, 0.05f}, "100%", true}, {{0.95f, 0.95f}, "100%", true}};
  for (const Step& s : steps) {
    p.CheckProgress(s.uv);
    EXPECT_EQ(Ui().progressText->text, s.text) << s.uv.x << "," << s.uv.y;
    EXPECT_EQ(NextUp(), s.next) << s.uv.x << "," << s.uv.y;
  }
  // The list goes on growing after the text has stopped at 100%.
  EXPECT_EQ(p.PaintedList.size(), 11u);
  EXPECT_EQ(p.guideLineRenderer.front()->material().color(), eng::Color(0, 1, 0, 1));
}

TEST_F(ClownMakeUpTest, BrushingOverTheFacePaintsCellsAndAStrokeBesideItPaintsNone) {
  ToPaint();
  CMUPaintTool& brush = *Paint().PaintTool;
  // Beside the head, level with it: the brush glides over the plane z = 0.
  const eng::Vec3 centre = Game().victimFace->paint->Centre();
  const eng::Vec3 beside = centre + eng::Vec3(0.6f, 0.0f, 0.0f);
  Drag(*Game().cam, beside, beside + eng::Vec3(0.0f, 0.1f, 0.0f), 4);
  EXPECT_TRUE(Paint().PaintedList.empty());
  EXPECT_NEAR(brush.transform().position().z, 0.0f, 1e-3f);
  // Round the mouth.
  finger.Down(OnFace({0.44f, 0.42f}));
  Frame();
  // An ellipse about (0.5, 0.42), reaching 0.07 sideways and 0.1 up and down. It crosses columns 4
  // and 5 and rows 3 to 5 of the cells, so three is a modest minimum. A frame follows each move so
  // that the brush sees every position.
  for (int i = 0; i <= 20; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 20.0f;
    finger.Move(OnFace({0.5f + 0.07f * std::cos(a), 0.42f + 0.1f * std::sin(a)}));
    Frame();
  }
  EXPECT_GE(Paint().PaintedList.size(), 3u);
}

TEST_F(ClownMakeUpTest, NextEndsThePaintingForGoodThenThePrankWinsOnce) {
  ToPaint();
  ClownPaintGamePhase& p = Paint();
  // Eight different cells in one row, u from 0.05 to 0.75: just enough for the Next button.
  for (int i = 0; i < 8; ++i) p.CheckProgress({0.05f + 0.1f * static_cast<float>(i), 0.5f});
  ASSERT_TRUE(NextUp());
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(Ui().nextBtn->gameObject());
  EXPECT_EQ(Game().Phase(), "Prank");
  // The brush is off with the phase: no cell and no Next button come back mid-prank.
  EXPECT_FALSE(Shown(Game().dragger.Get()));
  p.CheckProgress({0.95f, 0.95f});
  EXPECT_FALSE(NextUp());
  EXPECT_EQ(p.PaintedList.size(), 8u);
  // The prank has a delay of its own after the phase begins: not yet started at 0.6 seconds,
  // started by 0.8.
  RunFor(0.6);
  EXPECT_FALSE(Game().PrankStarted());
  RunFor(0.2);
  EXPECT_TRUE(Game().PrankStarted());
  EXPECT_TRUE(Game().IsPlaying());
  ASSERT_TRUE(RunUntil([this] { return Game().gameState() == GameState::Win; }, 5.0));
  // Leaves time for a second clear report to turn up before counting.
  RunFor(3.0);
  EXPECT_EQ(Count("clear_shown"), 1);
}

}  // namespace
}  // namespace mischief::clownmakeup
