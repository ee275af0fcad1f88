/*
 * Checks three small UI pieces on a bare world stepped frame by frame: a scale pulse, a pop-up
 * that grows in, and a retry screen copied onto a canvas. The fixture diverts the engine log into
 * a vector, so a test can demand exact messages or silence. The animation tests set public fields
 * before the first frame and then sample the object's local x scale after each step, judging the
 * motion by its extremes instead of by single frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/EnphasisUI.h"
#include "game/core/PopUpUI.h"
#include "game/core/RetryScreen.h"
#include "game/core/ScreenLoader.h"
#include "game/core/UiKit.h"

namespace mischief {
namespace {

class WidgetFixture : public ::testing::Test {
 protected:
  WidgetFixture() {
    world.MakeCurrent();
    previousSink = eng::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    canvas = &UiKit::CreateCanvas("FirstCanvas", 0);
  }
  // The sink lambda captures this, so the old sink goes back before log is destroyed. The world is
  // declared first and dies last, and whatever it logs then must not land in a dead vector.
  ~WidgetFixture() override { eng::SetLogSink(previousSink); }
  float ScaleOf(const eng::GameObject& go) const { return go.transform().localScale().x; }

  eng::World world;
  eng::LogSink previousSink;
  std::vector<std::string> log;
  eng::GameObject* canvas = nullptr;
};

TEST_F(WidgetFixture, PulseSwingsBetweenItsDepthAndFullSize) {
  eng::GameObject& go = eng::CreateUiObject("Pulse", *canvas);
  go.transform().SetLocalScale(eng::Vec3(2.0f));
  auto& pulse = go.AddComponent<EnphasisUI>();
  pulse.intervalTime = 1.0f;  // one swing up and down per second
  pulse.enphasisScale = 0.1f;
  // Both start outside the reachable range, so the first sample replaces them. The 120 frames
  // cover two periods. The low point is 1 - 2 * 0.1 = 0.8 of the starting scale of 2, so 1.6.
  float lo = 10, hi = 0;
  for (int i = 0; i < 120; ++i) {
    world.Frame();
    lo = std::min(lo, ScaleOf(go));
    hi = std::max(hi, ScaleOf(go));
  }
  EXPECT_NEAR(lo, 2.0f * 0.8f, 0.01f);
  EXPECT_NEAR(hi, 2.0f * 1.0f, 0.01f);
  EXPECT_TRUE(log.empty());
}

// A period of 0 would divide by zero every frame: the pulse says so once and goes away.
TEST_F(WidgetFixture, ZeroPeriodLogsAndRemovesThePulse) {
  eng::GameObject& go = eng::CreateUiObject("StillBadge", *canvas);
  auto& pulse = go.AddComponent<EnphasisUI>();
  pulse.intervalTime = 0.0f;
  world.RunFrames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"StillBadge : Divided by zero"}));
  EXPECT_EQ(go.GetComponent<EnphasisUI>(), nullptr);
  EXPECT_FLOAT_EQ(ScaleOf(go), 1.0f);
}

TEST_F(WidgetFixture, PopUpWaitsItsDelayThenGrowsWithAnOvershootEachTimeShown) {
  eng::GameObject& go = eng::CreateUiObject("Pop", *canvas);
  auto& pop = go.AddComponent<PopUpUI>();
  pop.delayTime = 0.5f;
  auto grow = [&] {
    float peak = 0;
    for (int i = 0; i < 27; ++i) {  // 0.45 s: still waiting
      world.Frame();
      EXPECT_FLOAT_EQ(ScaleOf(go), 0.0f) << i;
    }
    // With the 27 waiting frames this makes 102 frames or 1.7 s, which leaves 1.2 s after the 0.5
    // s delay for the growth to finish.
    for (int i = 0; i < 75; ++i) {
      world.Frame();
      peak = std::max(peak, ScaleOf(go));
      EXPECT_GE(ScaleOf(go), 0.0f);
    }
    EXPECT_GT(peak, 1.05f) << "the back ease overshoots";
    EXPECT_NEAR(ScaleOf(go), 1.0f, 0.01f) << "left at the last value of the growth";
  };
  grow();
  pop.Hide();
  EXPECT_FALSE(go.activeSelf());
  pop.Show();
  EXPECT_TRUE(go.activeSelf());
  EXPECT_FLOAT_EQ(ScaleOf(go), 0.0f);
  grow();
  // Enabling the element again pops it again.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(go), 0.0f);
  grow();
}

TEST(PopUpEase, InOutBackEndsAndMiddle) {
  EXPECT_FLOAT_EQ(PopUpUI::InOutBack(0.0f), 0.0f);
  EXPECT_NEAR(PopUpUI::InOutBack(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(PopUpUI::InOutBack(1.0f), 1.0f, 1e-5f);
  EXPECT_LT(PopUpUI::InOutBack(0.1f), 0.0f);  // pulls back first (scale clamps it at 0)
}

TEST_F(WidgetFixture, RetryScreenCopyUnderTheFirstCanvasWithItsButtonHiddenUntilEnabled) {
  UiKit::CreateCanvas("SecondCanvas", 5);
  RetryScreen& screen = ScreenLoader::RetryScreen();
  EXPECT_EQ(screen.transform().parent(), &canvas->transform());
  ASSERT_TRUE(screen.retryBtn);
  EXPECT_FALSE(screen.retryBtn->gameObject().activeSelf());

  int first = 0, second = 0;
  // Handlers add up: one press must run both, and the null one must neither replace them nor break
  // the press.
  screen.EnableBtn([&] { ++first; });
  screen.EnableBtn([&] { ++second; });
  screen.EnableBtn(nullptr);
  EXPECT_TRUE(screen.retryBtn->gameObject().activeInHierarchy());
  world.Frame();
  screen.retryBtn->Press();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  RetryScreen& other = ScreenLoader::RetryScreen();
  EXPECT_NE(&other, &screen) << "every call makes a fresh copy";
  EXPECT_FALSE(other.retryBtn->gameObject().activeSelf());
}

}  // namespace
}  // namespace mischief
