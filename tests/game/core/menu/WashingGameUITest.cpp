/*
 * Checks the washing game's UI: the progress readout, the phase name, and which parts each show or
 * hide call affects. The fixture builds the UI under a stage object in its own world, and the
 * tests call its methods directly and read the parts back without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/WashingGameUI.h"

namespace mischief {
namespace {

class WashingGameUITest : public ::testing::Test {
 protected:
  WashingGameUITest() {
    eng::Screen::SetSize(540, 960);
    world.System<eng::UiSystem>();
    ui = &WashingGameUI::Create(root, true);
  }
  // Looks at the whole parent chain, so a part under a hidden parent counts as hidden. A null
  // part, or one that is not a component, also gives false.
  bool Shown(const eng::Object* part) const {
    auto* c = dynamic_cast<const eng::Component*>(part);
    return c && c->gameObject().activeInHierarchy();
  }
  // Declared before root because members are initialised in this order and root is created as the
  // world's object.
  eng::World world;
  eng::GameObject& root = eng::GameObject::Create("Stage");
  WashingGameUI* ui = nullptr;
};

TEST_F(WashingGameUITest, ProgressIsClampedAndShownAsWholePercent) {
  // The text cuts the fraction off: 0.699 reads 69%, where rounding would give 70%, while the
  // slider keeps 0.699. Outside 0 to 1 both are clamped, so 1.7 gives 100% and 1.0.
  const struct {
    float p;
    const char* text;
    float value;
  } cases[] = {{0.0f, "0%", 0.0f},   {0.699f, "69%", 0.699f}, {0.8f, "80%", 0.8f},
               {1.0f, "100%", 1.0f}, {1.7f, "100%", 1.0f},    {-0.3f, "0%", 0.0f}};
  for (const auto& c : cases) {
    ui->SetProgress(c.p);
    EXPECT_EQ(ui->progressText->text, c.text) << c.p;
    EXPECT_FLOAT_EQ(ui->progressSlider->value(), c.value) << c.p;
  }
}

TEST_F(WashingGameUITest, ShowHideAndThePartsOnTheirOwn) {
  ui->SetPhase("SOAP");
  EXPECT_EQ(ui->phaseName->text, "SOAP");
  ui->Hide();
  EXPECT_FALSE(ui->buttonRoot->activeInHierarchy());
  EXPECT_FALSE(Shown(ui->progressSlider.Get()));
  EXPECT_FALSE(Shown(ui->phaseName.Get()));
  ui->Show();
  EXPECT_TRUE(ui->buttonRoot->activeInHierarchy());
  EXPECT_TRUE(Shown(ui->progressSlider.Get()));
  EXPECT_TRUE(Shown(ui->phaseName.Get()));
  ui->HideSelectMenu();  // the buttons only
  EXPECT_FALSE(ui->buttonRoot->activeInHierarchy());
  EXPECT_TRUE(Shown(ui->progressSlider.Get()));
  ui->HideProgressBar();
  EXPECT_FALSE(Shown(ui->progressSlider.Get()));
  EXPECT_TRUE(Shown(ui->phaseName.Get()));
  ui->ShowProgressBar();
  EXPECT_TRUE(Shown(ui->progressSlider.Get()));
  EXPECT_NE(ui->nextBtn.Get(), nullptr);
}

}  // namespace
}  // namespace mischief
