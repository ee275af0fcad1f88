// Per-frame cost of the engine core with 1,000 busy objects: each runs an endless yoyo tween,
// a looping sequence and a subscription.
#include <benchmark/benchmark.h>

#include "engine/reactive/Reactive.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

constexpr int OBJECTS = 1000;

class Busy : public Component {
 public:
  ReactiveProperty<int>* shared = nullptr;  // null: subscribe to the per-frame stream
  int ticks = 0;
  int heard = 0;

  void Start() override {
    Tweens::MoveY(transform(), 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    StartCoroutine(Loop());
    // Both handlers capture this, so AddTo ties each subscription to the component it writes to.
    if (shared)
      shared->Subscribe([this](int v) { heard += v; }).AddTo(*this);
    else
      Rx::EveryUpdate().Subscribe([this] { ++heard; }).AddTo(*this);
  }

 private:
  Coroutine Loop() {
    while (true) {
      co_await Wait(0.1);
      ++ticks;
    }
  }
};

// Both benchmarks share this scene, so their difference is the subscription: one property set once
// per frame, or the per-frame stream.
void RunBusyWorld(benchmark::State& state, bool sharedProperty) {
  World world;
  ReactiveProperty<int> counter(0);
  for (int i = 0; i < OBJECTS; ++i) {
    auto& go = GameObject::Create("busy");
    // Rows of 40 along x, with integer division choosing the row: object 85 stands at x 5, z 2.
    go.transform().SetPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
    auto& b = go.AddComponent<Busy>();
    // Start reads this pointer once to choose its stream, so it has to be set before the first
    // frame runs.
    if (sharedProperty) b.shared = &counter;
  }
  world.RunFrames(2);  // past Start
  int frame = 0;
  for (auto _ : state) {
    // Counts up from 1, so each set differs from the value before it, including the initial 0, and
    // is a real change for the subscribers.
    if (sharedProperty) counter.SetValue(++frame);
    world.Frame();
  }
  state.counters["objects"] = OBJECTS;
  state.counters["tweens"] = static_cast<double>(world.System<TweenSystem>().ActiveCount());
  state.counters["sequences"] = static_cast<double>(world.scheduler.RunningCount());
}

void BM_Frame_1000_TweenSequenceEveryUpdate(benchmark::State& state) {
  RunBusyWorld(state, false);
}
void BM_Frame_1000_TweenSequenceProperty(benchmark::State& state) {
  RunBusyWorld(state, true);
}

BENCHMARK(BM_Frame_1000_TweenSequenceEveryUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_1000_TweenSequenceProperty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
