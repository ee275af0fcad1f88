/*
 * Tests small helpers: a seeded shuffle, whitespace removal, delayed scrolling of a view, and a
 * slider that reports its values and shows a right or wrong state. The shuffle is judged
 * statistically over many runs from a fixed seed, so the result is repeatable. The scroll tests
 * depend on running a frame between the request and the check, because the request takes effect
 * only then.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/toolkit/MyExtension.h"
#include "game/toolkit/MySlider.h"

namespace mischief {
namespace {

TEST(MyExtensionTest, ShuffleIsUniformOverAllOrders) {
  // A fixed seed makes the statistic the same on each run, so the test cannot fail by chance now
  // and then.
  ThreadSafeRandom::Seed(12345);
  // 4 elements: 24 orders, 24000 shuffles, 1000 expected each. Chi-square with 23 degrees of
  // freedom stays under 49.7 with probability 0.999; the classic biased variants (drawing k over
  // the whole list at every step, or never letting an element stay) fail it.
  std::map<std::vector<int>, int> counts;
  const int rounds = 24000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<int> v{0, 1, 2, 3};
    MyExtension::Shuffle(v);
    ++counts[v];
  }
  // An order that never came up has no entry in the map and would add nothing to the sum below, so
  // the number of orders is checked first.
  ASSERT_EQ(counts.size(), 24u);
  double chi2 = 0.0;
  // Each order adds its squared deviation over the expected count: 1050 hits add 50 x 50 / 1000 =
  // 2.5.
  for (const auto& [order, n] : counts) chi2 += (n - 1000.0) * (n - 1000.0) / 1000.0;
  EXPECT_LT(chi2, 49.7);

  // And every element keeps its place: only order changes.
  std::vector<int> big(50);
  // Distinct values 0..49 make a lost or doubled element show up after sorting.
  std::iota(big.begin(), big.end(), 0);
  MyExtension::Shuffle(big);
  std::vector<int> sorted = big;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(MyExtensionTest, ShortListsAndTheSameSeedAgain) {
  std::vector<int> empty;
  MyExtension::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one{"only"};
  MyExtension::Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  auto run = [] {
    // Seeding inside the lambda restarts the sequence, so both calls draw the same numbers.
    ThreadSafeRandom::Seed(7);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    MyExtension::Shuffle(v);
    return v;
  };
  EXPECT_EQ(run(), run());
}

TEST(MyExtensionTest, RemoveTheSpace) {
  EXPECT_EQ(MyExtension::RemoveTheSpace("  Ctrl + Alt\t+ Del\n"), "Ctrl+Alt+Del");
  EXPECT_EQ(MyExtension::RemoveTheSpace(""), "");
  EXPECT_EQ(MyExtension::RemoveTheSpace(" \t\r\n"), "");
}

TEST(MyExtensionTest, ScrollWaitsOneFrame) {
  eng::World world;
  auto& canvas = eng::GameObject::Create("canvas");
  canvas.AddComponent<eng::Canvas>();
  auto& viewGo = eng::CreateUiObject("view", canvas);
  viewGo.GetComponent<eng::RectTransform>()->sizeDelta = {100, 100};
  auto& content = eng::CreateUiObject("content", viewGo);
  auto* crt = content.GetComponent<eng::RectTransform>();
  // The content is 1000 high in a view of 100, which leaves 900 to scroll. Pivot and anchors at
  // the top edge keep it hanging from the top of the view.
  crt->sizeDelta = {100, 1000};
  crt->pivot = {0.5f, 1.0f};
  crt->anchorMin = crt->anchorMax = {0.5f, 1.0f};
  auto& view = viewGo.AddComponent<eng::ScrollRect>();
  view.content = eng::Ref<eng::RectTransform>(crt);
  view.SetNormalizedPosition({0, 1});
  world.Frame();

  MyExtension::ScrollToBottom(view);
  // Still at the top, where normalized y is 1; the bottom is 0. The request must not act before
  // the next frame.
  EXPECT_NEAR(view.normalizedPosition().y, 1.0f, 1e-4f);
  world.Frame();
  EXPECT_NEAR(view.normalizedPosition().y, 0.0f, 1e-4f);
  MyExtension::ScrollToTop(view);
  world.Frame();
  EXPECT_NEAR(view.normalizedPosition().y, 1.0f, 1e-4f);

  MyExtension::ScrollToBottom(view);
  eng::DestroyNow(viewGo);  // the pending scroll goes with the view
  // Running a frame after the view is destroyed shows that the waiting scroll does not touch it.
  world.Frame();
}

TEST(MySliderTest, StreamsValuesAndShowsRightOrWrong) {
  eng::World world;
  auto& canvas = eng::GameObject::Create("canvas");
  canvas.AddComponent<eng::Canvas>();
  auto& go = eng::CreateUiObject("slider", canvas);
  go.AddComponent<eng::Slider>();
  auto& my = go.AddComponent<MySlider>();
  auto& handle = eng::CreateUiObject("handle", go).AddComponent<eng::Image>();
  auto& right = eng::CreateUiObject("right", go);
  auto& wrong = eng::CreateUiObject("wrong", go);
  my.handle = eng::Ref<eng::Image>(&handle);
  my.rightSprite = eng::Ref<eng::GameObject>(right);
  my.wrongSprite = eng::Ref<eng::GameObject>(wrong);
  std::vector<float> seen;
  my.OnSlider.Subscribe([&](float v) { seen.push_back(v); });

  my.SetVal(0.25f);
  my.SetVal(0.25f);  // no change, nothing told
  my.SetVal(2.0f);   // clamped by the slider
  // Three calls give two values: the repeated 0.25 is dropped and 2.0 arrives as 1.0.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));

  my.UpdateStatus(true);
  EXPECT_TRUE(right.activeSelf());
  EXPECT_FALSE(wrong.activeSelf());
  EXPECT_EQ(handle.color, eng::Color(0, 1, 0, 1));
  my.UpdateStatus(false);
  EXPECT_FALSE(right.activeSelf());
  EXPECT_TRUE(wrong.activeSelf());
  EXPECT_EQ(handle.color, eng::Color(1, 0, 0, 1));
  // A colour set directly replaces the red or green left by the last status.
  my.SetHandleColor({0.2f, 0.3f, 0.4f, 1});
  EXPECT_EQ(handle.color, eng::Color(0.2f, 0.3f, 0.4f, 1));
}

}  // namespace
}  // namespace mischief
