/*
 * Supports the tests that play lineway levels through pointer input. The fixture registers two
 * layouts of its own, builds a playlist out of level names, and turns ground points into screen
 * positions that it injects as finger 0. Every injected event is followed by a frame, so the game
 * has run once before the next one arrives. The remaining helpers read the running game's state,
 * so a level has to be started first.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/core/LevelLayouts.h"
#include "game/minigames/lineway/LineWayGameManager.h"
#include "game/minigames/lineway/LineWaySolver.h"
#include "game/minigames/lineway/LineWayStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterLineWay();
}

namespace mischief::lineway::testing {

using eng::Vec2;
using eng::Vec3;

// Two characters walking up their own lanes; a guard stands in the left lane's straight line.
constexpr const char* TWO_LANES = R"({
  "area": {"size": [6, 9.5]},
  "sets": [{"start": [-1.5, -3.5], "goal": [-1.5, 3.3]},
           {"start": [1.5, -3.5], "goal": [1.5, 3.3]}],
  "enemies": [{"at": [-1.5, 0], "radius": 0.8}]})";

// The lanes are 2 apart and there are no guards, so a straight line up a lane meets nobody.
constexpr const char* THREE_FREE = R"({
  "area": {"size": [6, 9.5]},
  "sets": [{"start": [-2, -3.5], "goal": [-2, 3.3]}, {"start": [0, -3.5], "goal": [0, 3.3]},
           {"start": [2, -3.5], "goal": [2, 3.3]}]})";

class LineWayFixture : public mischief::testing::KindFixture<LineWayStageManager> {
 protected:
  // The file names passed here serve as labels for parse errors; the JSON comes from the constants
  // above.
  LineWayFixture() : KindFixture(&RegisterLineWay) {
    LevelLayouts::Register(StageType::LineWay, "test_two_lanes",
                           ParseLayout<LineWayLayout>(TWO_LANES, "two.json"));
    LevelLayouts::Register(StageType::LineWay, "test_three_free",
                           ParseLayout<LineWayLayout>(THREE_FREE, "three.json"));
  }

  // One entry per level (names under assets/lineway/), played in this order.
  void StartLevels(const std::vector<std::string>& levels) {
    std::vector<StageData> entries;
    for (const std::string& l : levels) entries.push_back(Entry({}, l));
    StartWith(entries, [n = levels.size()](RemoteConfigDataStore& config) {
      // The index list is rebuilt as 0 to n-1, so the stages follow the order of the entries
      // rather than a configured one.
      config.StageIndexList.Value.clear();
      for (size_t i = 0; i < n; ++i) config.StageIndexList.Value.push_back(static_cast<int>(i));
    });
    StartPlaying(1.0);
  }
  void StartLevel(const std::string& level = "test_two_lanes") { StartLevels({level}); }
  // The shipped levels (the registry also holds the tests' own), without the folder.
  static std::vector<std::string> Shipped() {
    // A prefix match at position 0 drops the tests' own layouts; a name without a slash is kept
    // whole, because npos + 1 wraps to 0.
    std::vector<std::string> names;
    for (const std::string& n : LevelLayouts::Names(StageType::LineWay))
      if (n.rfind("lineway/test_", 0) != 0) names.push_back(n.substr(n.find('/') + 1));
    return names;
  }

  Player& Kid(size_t i) { return *Game()._playerInstances[i]; }
  TrailWriter& Pen(size_t i) { return *Game()._trails[i]; }
  Vec2 Flat(size_t i) {
    const Vec3 p = Kid(i).transform().position();
    return {p.x, p.z};
  }
  // A ground point's y is the world's z, the same convention Flat uses, so results of the two can
  // be compared or fed back.
  Vec2 ScreenOf(Vec2 ground) {
    const Vec3 s = Game()._camera->WorldToScreenPoint(Vec3(ground.x, 0, ground.y));
    return {s.x, s.y};
  }
  eng::Input& In() { return world.System<eng::Input>(); }
  // A finger drawn over the ground through `points`, about 0.1 of ground a frame, and lifted.
  void Draw(const std::vector<Vec2>& points, bool lift = true) {
    In().Inject(0, eng::PointerAction::Down, ScreenOf(points.front()));
    Frame();
    for (size_t i = 1; i < points.size(); ++i) {
      // Truncation makes steps slightly longer than 0.1, never shorter: a 0.35 segment gives 3
      // moves of about 0.117. The minimum of 1 keeps a tiny or zero segment from dividing by zero.
      const int steps =
          std::max(1, static_cast<int>(glm::length(points[i] - points[i - 1]) / 0.1f));
      for (int s = 1; s <= steps; ++s) {
        In().Inject(0, eng::PointerAction::Move,
                    ScreenOf(points[i - 1] + (points[i] - points[i - 1]) * (float(s) / steps)));
        Frame();
      }
    }
    if (lift) Lift(points.back());
  }
  void Lift(Vec2 at) {
    In().Inject(0, eng::PointerAction::Up, ScreenOf(at));
    Frame();
  }
  void TapGround(Vec2 at) {
    In().Inject(0, eng::PointerAction::Down, ScreenOf(at));
    Frame();
    Lift(at);
  }
  bool Walking() {
    for (auto& p : Game()._playerInstances)
      if (p->IsWalking()) return true;
    return false;
  }
  bool Playing(const Player& p, const char* state) {
    return p._animator->GetCurrentStateInfo().IsName(state);
  }
  // The result is dereferenced unchecked, so the level must have a way for character i.
  std::vector<Vec2> Solved(size_t i) { return *SolveWalk(*Game().level, i); }
};

}  // namespace mischief::lineway::testing
