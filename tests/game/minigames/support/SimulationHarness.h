#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "game/automation/BotGestures.h"
#include "game/automation/ReferenceSpace.h"
#include "game/core/BaseGameManager.h"
#include "tests/game/minigames/support/KindFixture.h"

// Runs one stage of any kind headless, from the first frame of play, with a list of pointer
// moves at frame indexes, until the stage has a result or everything has settled:
//
//   using namespace mischief::testing;
//   const Moves moves = {Move::Tap(10, {0.0f, 1.0f, 0.0f}, Space::World),
//                        Move::Swipe(70, {540, 900}, {540, 600}, Space::Reference)};
//   const SimulationResult r = Simulate<PipeStageManager>(&RegisterPipe, entry, moves);
//   EXPECT_EQ(r.outcome, Outcome::Won);
//   EXPECT_EQ(Simulate<PipeStageManager>(&RegisterPipe, entry, Shifted(moves, 2)).outcome, ...);
//
// Each run builds its own game (a KindFixture: fresh world, stores and catalogue of the one
// entry), so runs are independent and a search may run many. Keep one run alive at a time, and
// call it from a plain TEST (not from inside another fixture's world): a run's world is the
// current one while it exists. A run stops at the stage's result (Win: won, GameOver: lost), when
// every dynamic body under the manager has slept for settleFrames after the last release
// (unsettled, settled), or at the frame cap (unsettled). Everything steps at the fixed 1/60 s, so a
// run is the same in a debug and a release build up to floating-point rounding, which the tests'
// margins (moves a few frames early or late) absorb.
namespace mischief::testing {

// What a move's points are measured in.
enum class Space {
  Screen,     // window pixels, top left, y down
  Reference,  // the 1080x1920 reference space (y down), whatever the window size
  World,      // world points, seen through the stage's camera on the frame they are used
};

// One finger gesture: pressed at the first point on frame `frame` (counted from the first frame
// of play), moved through the others one a frame, released at the last one frame later. A tap
// is one point: pressed on `frame`, released on `frame` + 1.
struct Move {
  int frame = 0;
  std::vector<eng::Vec3> points;  // (x, y) in Screen and Reference space; z only in World
  Space space = Space::Screen;

  static Move Tap(int frame, eng::Vec3 at, Space space = Space::Screen) {
    return Move{frame, {at}, space};
  }
  static Move Tap(int frame, eng::Vec2 at, Space space = Space::Screen) {
    return Tap(frame, eng::Vec3(at, 0.0f), space);
  }
  // A press at `from`, `steps` even moves to `to`, the release there.
  static Move Swipe(int frame, eng::Vec3 from, eng::Vec3 to, Space space = Space::Screen,
                    int steps = BotGestures::SWIPE_FRAMES) {
    Move m{frame, {from}, space};
    for (int i = 1; i <= steps; ++i)
      m.points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    return m;
  }
  static Move Swipe(int frame, eng::Vec2 from, eng::Vec2 to, Space space = Space::Screen,
                    int steps = BotGestures::SWIPE_FRAMES) {
    return Swipe(frame, eng::Vec3(from, 0.0f), eng::Vec3(to, 0.0f), space, steps);
  }
  // A press, the given points one a frame, a release at the last.
  static Move Path(int frame, std::vector<eng::Vec3> points, Space space = Space::Screen) {
    return Move{frame, std::move(points), space};
  }
  // The frame of the release.
  int EndFrame() const { return frame + std::max(1, static_cast<int>(points.size())); }
};
using Moves = std::vector<Move>;

// The same moves `k` frames later (earlier for a negative k; never before frame 0).
inline Moves Shifted(Moves moves, int k) {
  for (Move& m : moves) m.frame = std::max(0, m.frame + k);
  return moves;
}

enum class Outcome { Won, Lost, Unsettled };
inline const char* OutcomeName(Outcome o) {
  return o == Outcome::Won ? "won" : o == Outcome::Lost ? "lost" : "unsettled";
}

struct SimulationResult {
  Outcome outcome = Outcome::Unsettled;
  // The frame (from the first of play) of the result, of settling, or where the cap stopped it.
  int frame = 0;
  bool settled = false;  // every moving body slept for settleFrames (false: a result or the cap)
};

struct SimulationOptions {
  int frameCap = 60 * 40;  // frames of play at most (40 game seconds)
  // Frames after the last release before sleeping bodies count as settled, so a move that only
  // starts something (a pin sliding, a bubble's pop) is given time to wake what it frees.
  int settleAfter = 30;
  // Frames every body must have slept in a row to count as settled, so logic that runs on
  // without physics (a timer, water running down pipes) has its time.
  int settleFrames = 60;
  // Runs after the kind registers and before the stage is made (extra layouts for a test).
  std::function<void()> prepare;
  double openingLimit = 10.0;  // game seconds the opening may take before play
};

// The run itself, open for tests that want to look at the stage as it plays (the usual use is
// Simulate below).
template <class StageManager>
class Simulation final : public KindFixture<StageManager> {
  using Base = KindFixture<StageManager>;

 public:
  Simulation(void (*registerKind)(), const StageData& entry, SimulationOptions options = {})
      : Base(registerKind), options_(std::move(options)) {
    if (options_.prepare) options_.prepare();
    this->StartWith(std::vector<StageData>{entry});
  }

  // Plays `moves` from the first frame of play until a result, settling or the cap. `watch`, when
  // given, is called after every frame with the frame index.
  SimulationResult Run(const Moves& moves, const std::function<void(int)>& watch = {}) {
    SimulationResult r;
    if (!this->RunUntil([this] { return Manager() && Manager()->IsPlaying(); },
                        options_.openingLimit)) {
      ADD_FAILURE() << "the stage never began to play";
      return r;
    }
    int lastRelease = 0, asleep = 0;
    for (const Move& m : moves) lastRelease = std::max(lastRelease, m.EndFrame());
    for (int f = 0; f < options_.frameCap; ++f) {
      for (const Move& m : moves) Inject(m, f);
      this->world.Frame();
      if (watch) watch(f);
      r.frame = f;
      BaseGameManager* g = Manager();
      if (!g) break;
      if (g->gameState() == GameState::Win) return {Outcome::Won, f, false};
      if (g->gameState() == GameState::GameOver) return {Outcome::Lost, f, false};
      asleep = AllAsleep(*g) ? asleep + 1 : 0;
      if (f >= lastRelease + options_.settleAfter && asleep >= options_.settleFrames) {
        r.settled = true;
        return r;
      }
    }
    return r;
  }

  BaseGameManager* Manager() const { return BaseGameManager::Instance(); }
  using Base::Game;
  using Base::world;

 private:
  void TestBody() override {}

  eng::Vec2 ToWindow(const Move& m, const eng::Vec3& p) const {
    switch (m.space) {
      case Space::Screen:
        return {p.x, p.y};
      case Space::Reference:
        return ReferenceSpace::ToWindow({p.x, p.y});
      case Space::World:
        if (const eng::Camera* cam = StageCamera()) return ScreenOf(*cam, p);
        ADD_FAILURE() << "a move in world points with no camera";
        return {0.0f, 0.0f};
    }
    return {p.x, p.y};
  }

  // This frame's finger event of `m`, if it has one. A finger cannot touch outside the window:
  // a move pressed there (a world point out of view) is skipped, and its later points are held
  // to the window's edge.
  void Inject(const Move& m, int f) {
    if (m.points.empty()) return;
    const int i = f - m.frame;
    const int n = static_cast<int>(m.points.size());
    if (i < 0 || i > std::max(1, n)) return;
    const eng::Vec2 at = ToWindow(m, m.points[static_cast<size_t>(std::min(i, n - 1))]);
    const eng::Vec2 size(static_cast<float>(eng::Screen::Width()),
                         static_cast<float>(eng::Screen::Height()));
    if (i == 0) {
      const bool inside = at.x >= 0.0f && at.y >= 0.0f && at.x < size.x && at.y < size.y;
      if (inside) this->finger.Down(at);
      return;
    }
    if (!this->finger.IsDown()) return;
    const eng::Vec2 held = glm::clamp(at, eng::Vec2(0.0f), size - eng::Vec2(1.0f));
    if (i < n)
      this->finger.Move(held);
    else
      this->finger.Up(held);
  }

  // The stage's own camera (the enabled one under the manager's object drawn last), else the
  // main camera.
  const eng::Camera* StageCamera() const {
    const eng::Camera* best = nullptr;
    if (BaseGameManager* g = Manager())
      for (eng::Camera* c : g->gameObject().GetComponentsInChildren<eng::Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best ? best : eng::Camera::Main();
  }

  // Every dynamic body under the manager's object sleeps (kinematic and switched-off ones aside).
  static bool AllAsleep(BaseGameManager& g) {
    for (eng::Rigidbody* rb : g.gameObject().GetComponentsInChildren<eng::Rigidbody>(false))
      if (!rb->isKinematic() && !rb->IsSleeping()) return false;
    return true;
  }

  SimulationOptions options_;
};

// One run of `entry` with `moves` (see the top of the file).
template <class StageManager>
SimulationResult Simulate(void (*registerKind)(), const StageData& entry, const Moves& moves,
                          const SimulationOptions& options = {}) {
  Simulation<StageManager> sim(registerKind, entry, options);
  return sim.Run(moves);
}

}  // namespace mischief::testing
