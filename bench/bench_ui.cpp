// Per-frame cost of the UI: a game screen of buttons with labels, images and a radial timer,
// laid out, hit-tested and built into a batch.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/EventSystem.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace eng;

// Builds one stretched grid of `buttons` cells plus a separate timer image. Each button carries an
// image and a label child, so the scene grows by two objects per button: 60 buttons add 120
// objects besides the list and the timer.
void BuildScreen(GameObject& canvas, int buttons) {
  auto& list = CreateUiObject("list", canvas);
  list.GetComponent<RectTransform>()->Stretch();
  list.AddComponent<GridLayoutGroup>().cellSize = {300, 120};
  for (int i = 0; i < buttons; ++i) {
    auto& b = CreateUiObject("button" + std::to_string(i), list);
    b.AddComponent<Image>();
    b.AddComponent<Button>();
    auto& label = CreateUiObject("label", b);
    label.GetComponent<RectTransform>()->Stretch();
    label.AddComponent<Text>().text = "Item " + std::to_string(i);
  }
  auto& timer = CreateUiObject("timer", canvas);
  auto& img = timer.AddComponent<Image>();
  img.type = Image::Type::Filled;
  img.fillMethod = Image::FillMethod::Radial360;
  img.fillAmount = 0.7f;
}

void BM_UiFrame(benchmark::State& state) {
  Screen::SetSize(540, 960);
  World world;
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  // The range argument is the button count, 20 or 60 as registered below. The scene is built once,
  // outside the timed loop.
  BuildScreen(canvas, static_cast<int>(state.range(0)));
  UiSystem& ui = world.System<UiSystem>();
  EventSystem& events = world.System<EventSystem>();
  Batch2D batch;
  for (auto _ : state) {
    // The batch is reused across iterations, so it is emptied first; otherwise the vertex counter
    // below would not describe a single frame.
    batch.Clear();
    ui.BuildBatch(batch);
    // The point is the centre of the 540 by 960 screen. DoNotOptimize keeps the unused result from
    // being discarded.
    benchmark::DoNotOptimize(events.RaycastUi({270, 480}));
    benchmark::DoNotOptimize(batch.vertices().data());
  }
  state.counters["vertices"] = static_cast<double>(batch.vertices().size());
}
BENCHMARK(BM_UiFrame)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
