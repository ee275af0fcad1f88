/*
 * Checks lineway level data without running the game. Broken JSON has to fail in ParseLayout with
 * a DataError naming the file and field, and the solver has to return walks that WalkClear
 * accepts. The two are linked, since a layout whose character cannot reach its goal is refused
 * while parsing. The last test applies the same checks to the shipped levels and compares their
 * names with the stage catalogue.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/LevelLayouts.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/lineway/LineWaySolver.h"

namespace mischief::lineway {
namespace {

// One character from (0, -3.5) to (0, 3.3) on a 6 x 9.5 lawn; `more` adds fields.
std::string Level(const std::string& more = "", const std::string& sets = "") {
  // `more` is pasted after the sets array, so it must begin with a comma; `sets` replaces the
  // default character and holds the array's contents without brackets.
  return R"({"area": {"size": [6, 9.5]}, "sets": [)" +
         (sets.empty() ? R"({"start": [0, -3.5], "goal": [0, 3.3]})" : sets) + "]" + more + "}";
}

// The field must match exactly, while the problem is searched for within the message. An empty
// problem therefore matches any message and leaves the field as the real check.
struct BadLevel {
  const char* name;
  std::string text;
  std::string field;    // the field the error names
  std::string problem;  // part of its message
};

class LineWayBadLevel : public ::testing::TestWithParam<BadLevel> {};

// Another exception type would escape the catch and fail the test too, so DataError is part of
// what is being checked.
TEST_P(LineWayBadLevel, IsRejectedNamingTheFileAndField) {
  const BadLevel& c = GetParam();
  try {
    ParseLayout<LineWayLayout>(c.text, "lineway/bad.json");
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "lineway/bad.json");
    EXPECT_EQ(e.field, c.field) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// Some cases sit near a limit. The goal at 4.6 is refused although half the depth is 4.75.
// GuardOnTheStart is 0.707 from the guard's centre: outside its 0.5 radius, but inside 0.75 once
// the body's 0.25 is added. GuardBesideTheGoal is 1.2 away and still refused, so a goal needs more
// room than its centre point alone. WalledOff leaves gaps of 0.2 between guards. FlatArea has no
// sets either, which pins the area being reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineWayBadLevel,
    ::testing::Values(
        BadLevel{"NotJson", "{", "", "not valid JSON"},
        BadLevel{"NoSets", R"({"area": {"size": [6, 9.5]}, "sets": []})", "sets", ""},
        BadLevel{"NoArea", R"({"sets": [{"start": [0, 0], "goal": [0, 3]}]})", "area", "missing"},
        BadLevel{"UnknownField", Level(R"(, "walls": [])"), "walls", "unknown field"},
        BadLevel{"FlatArea", R"({"area": {"size": [6, 0]}, "sets": []})", "area.size[1]", ""},
        BadLevel{"ZeroStartRadius",
                 Level("", R"({"start": [0, -3.5], "startRadius": 0, "goal": [0, 3.3]})"),
                 "sets[0].startRadius", ""},
        BadLevel{"GoalOffTheLawn", Level("", R"({"start": [0, -3.5], "goal": [0, 4.6]})"),
                 "sets[0].goal", "off the drawable area"},
        BadLevel{"StartsOverlap", Level("", R"({"start": [0, -3.5], "goal": [-2, 3.3]},
                              {"start": [0.8, -3.5], "goal": [2, 3.3]})"),
                 "sets[1].start", "start area of sets[0]"},
        BadLevel{"StartOnAGoal", Level("", R"({"start": [0, -3.5], "goal": [0, 3.3]},
                              {"start": [0, 3.0], "goal": [2, 3.3]})"),
                 "sets[1].start", "goal area of sets[0]"},
        BadLevel{"GuardOnTheStart", Level(R"(, "enemies": [{"at": [0.5, -3.0], "radius": 0.5}])"),
                 "sets[0].start", "reach of enemies[0]"},
        BadLevel{"GuardBesideTheGoal", Level(R"(, "enemies": [{"at": [1.2, 3.3], "radius": 0.5}])"),
                 "sets[0].goal", "reach of enemies[0]"},
        BadLevel{"GuardWithoutReach", Level(R"(, "enemies": [{"at": [2, 0], "radius": 0}])"),
                 "enemies[0].radius", ""},
        // Three guards across the lawn leave no gap a body fits through.
        BadLevel{"WalledOff", Level(R"(, "enemies": [{"at": [-2.2, 0], "radius": 1.0},
                                        {"at": [0, 0], "radius": 1.0},
                                        {"at": [2.2, 0], "radius": 1.0}])"),
                 "sets[0]", "no way from its start to its goal"}),
    [](const ::testing::TestParamInfo<BadLevel>& i) { return std::string(i.param.name); });

LineWayLayout Parse(const std::string& text) {
  return ParseLayout<LineWayLayout>(text, "test.json");
}

TEST(LineWaySolver, GoesRoundAGuardWithTheBodyClearAndEndsAtTheGoal) {
  // The straight line runs through the guard; the way bends round it.
  const LineWayLayout l = Parse(Level(R"(, "enemies": [{"at": [0, 0], "radius": 1.0}])"));
  const auto way = SolveWalk(l, 0);
  ASSERT_TRUE(way);
  EXPECT_EQ(way->front(), eng::Vec2(0, -3.5f));
  EXPECT_EQ(way->back(), eng::Vec2(0, 3.3f));
  // Start and goal alone would make the straight line, so a detour needs at least one point
  // between them.
  EXPECT_GE(way->size(), 3u);
  EXPECT_TRUE(WalkClear(l, *way));
  EXPECT_FALSE(WalkClear(l, {eng::Vec2(0, -3.5f), eng::Vec2(0, 3.3f)}));
  // Every point keeps the guard's radius plus the body's (0.25) off the guard.
  for (size_t i = 1; i < way->size(); ++i)
    for (float t = 0; t <= 1.0f; t += 0.01f) {
      // The guard stands at the origin, so the length of a sampled point is its distance from the
      // guard's centre.
      const eng::Vec2 p = (*way)[i - 1] + ((*way)[i] - (*way)[i - 1]) * t;
      EXPECT_GE(glm::length(p), 1.0f + 0.25f);
    }
}

TEST(LineWaySolver, AGapNarrowerThanABodyIsNoWay) {
  // Two guards 0.45 apart at their edges, their far sides over the lawn's: a body 0.5 wide
  // does not pass; 0.7 apart it does.
  auto layout = [](float gap) {
    // The inner edges land at plus and minus gap / 2. For 0.45 the centres are at 1.525 and the
    // outer edges at 2.825, leaving 0.175 to the lawn's side at 3, which is also too narrow for a
    // body.
    const float x = 1.3f + gap / 2;
    return Parse(Level(R"(, "enemies": [{"at": [)" + std::to_string(-x) + R"(, 0], "radius": 1.3},
                                        {"at": [)" +
                       std::to_string(x) + R"(, 0], "radius": 1.3}])"));
  };
  // The refusal comes from parsing, before SolveWalk could be called on the layout.
  EXPECT_THROW(layout(0.45f), DataError);
  const LineWayLayout open = layout(0.7f);
  EXPECT_TRUE(SolveWalk(open, 0));
}

TEST(LineWayLevels, SixShippedLevelsLoadRisingInCharactersAndGuardsAndTheCatalogueNamesEach) {
  RegisterAllKinds();
  const std::vector<std::string> names = LevelLayouts::Names(StageType::LineWay);
  ASSERT_EQ(names.size(), 6u);
  size_t sets = 0, guards = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto* level = LevelLayouts::Find<LineWayLayout>(name);
    ASSERT_TRUE(level);
    EXPECT_GE(level->sets.size(), sets);
    // Guards alone may drop when a character is added: one character with two guards may be
    // followed by two characters with one guard, since the total stays at 3.
    EXPECT_GE(level->sets.size() + level->enemies.size(), sets + guards);
    sets = level->sets.size();
    guards = level->enemies.size();
    for (size_t i = 0; i < level->sets.size(); ++i) {
      const auto way = SolveWalk(*level, i);
      ASSERT_TRUE(way);
      EXPECT_TRUE(WalkClear(*level, *way));
    }
  }
  EXPECT_EQ(LevelLayouts::Find<LineWayLayout>(names.front())->sets.size(), 1u);
  EXPECT_TRUE(LevelLayouts::Find<LineWayLayout>(names.front())->enemies.empty());
  // After the loop `sets` still holds the last level's count, so the hardest level has three
  // characters.
  EXPECT_EQ(sets, 3u);

  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<std::string> named;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::LineWay) named.insert(s.level.path);
  // Comparing sets checks both directions: a level absent from the catalogue fails, and so does a
  // catalogue entry with no registered level. Repeated entries collapse into one.
  EXPECT_EQ(named, std::set<std::string>(names.begin(), names.end()));
}

}  // namespace
}  // namespace mischief::lineway
