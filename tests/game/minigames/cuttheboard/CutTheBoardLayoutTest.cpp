/*
 * Checks that faulty cut-the-board layouts are refused with the right file, field and reason, and
 * that the shipped ones load. Each faulty text is the valid layout GOOD with one phrase replaced,
 * which the parameterised test parses, expecting a DataError. The last test reads the layouts from
 * the assets directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/LevelLayouts.h"
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"

namespace mischief::cuttheboard {
namespace {

// The cases search this text for exact phrases, spaces included, and name entries by position:
// hazards[0] is the saw and hazards[1] the cannon. Reformatting or reordering it breaks them.
constexpr const char* GOOD = R"({
  "player": [-2.0, 6.0], "door": [0.0, 1.0],
  "blocks": [{"center": [0.0, 0.5], "size": [9.4, 1.0]}],
  "planks": [{"center": [0.0, 5.91], "length": 5.8, "leftHinge": true, "rightHinge": true}],
  "hazards": [{"type": "Saw", "position": [-2.0, 2.0], "end": [2.0, 2.0], "span": 1.5},
              {"type": "Cannon", "position": [2.5, 1.0], "facing": -1}],
  "swipes": [{"frame": 30, "from": [0.5, 7.0], "to": [-0.5, 4.8]}]})";

// GOOD with `from` replaced by `to` (the first occurrence).
std::string Good(const std::string& from, const std::string& to) {
  std::string s = GOOD;
  const size_t at = s.find(from);
  // A phrase missing from GOOD is reported here, and replace then throws std::out_of_range for the
  // position npos, so no case can run on the unchanged layout.
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

struct BadLevel {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and must differ from case to case.
  const char* name;
  std::string text;
  std::string field;
  std::string problem;
};
// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const BadLevel& c, std::ostream* os) {
  *os << c.name;
}

class CutTheBoardBadLevel : public ::testing::TestWithParam<BadLevel> {};

TEST_P(CutTheBoardBadLevel, IsRejectedNamingTheFileAndField) {
  const BadLevel& c = GetParam();
  try {
    ParseLayout<CutTheBoardLayout>(c.text, "cuttheboard/test.json");
    // Parsing without an exception is itself the failure; otherwise a layout wrongly accepted
    // would pass with nothing compared.
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "cuttheboard/test.json");
    EXPECT_EQ(e.field, c.field) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// A replacement may also add a field: cannon_without_cool_down matches "facing": -1 together with
// its closing brace, and so puts a coolTime of 0 inside the cannon's entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutTheBoardBadLevel,
    ::testing::Values(
        // The saw's run divides by its span.
        BadLevel{"saw_without_span", Good(R"("span": 1.5)", R"("span": 0)"), "hazards[0].span",
                 "greater than 0"},
        BadLevel{"cannon_without_cool_down",
                 Good(R"("facing": -1})", R"("facing": -1, "coolTime": 0})"), "hazards[1].coolTime",
                 "greater than 0"},
        BadLevel{"sideways_facing", Good(R"("facing": -1)", R"("facing": 0.5)"),
                 "hazards[1].facing", "1 or -1"},
        BadLevel{"unknown_hazard", Good(R"("type": "Saw")", R"("type": "Bomb")"), "hazards[0].type",
                 "\"Dog\""},
        BadLevel{"scrap_plank", Good(R"("length": 5.8)", R"("length": 0.25)"), "planks[0].length",
                 "longer than"},
        BadLevel{
            "no_planks",
            Good(
                R"("planks": [{"center": [0.0, 5.91], "length": 5.8, "leftHinge": true, "rightHinge": true}])",
                R"("planks": [])"),
            "planks", "empty"},
        BadLevel{"no_swipes",
                 Good(R"("swipes": [{"frame": 30, "from": [0.5, 7.0], "to": [-0.5, 4.8]}])",
                      R"("swipes": [])"),
                 "swipes", "empty"},
        BadLevel{"swipe_of_no_length", Good(R"("to": [-0.5, 4.8])", R"("to": [0.5, 7.0])"),
                 "swipes[0].to", "no length"},
        BadLevel{"door_out_of_view", Good(R"("door": [0.0, 1.0])", R"("door": [7.0, 1.0])"),
                 "door[0]", ""},
        BadLevel{"block_of_no_size", Good(R"("size": [9.4, 1.0])", R"("size": [9.4, 0])"),
                 "blocks[0].size[1]", "greater than 0"},
        BadLevel{"unknown_field", Good(R"("door")", R"("doors": 1, "door")"), "doors",
                 "unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CutTheBoardLayout, TheShippedLevelsLoadAndEachHasItsSwipes) {
  const auto files = LevelLayouts::LayoutFiles(MISCHIEF_ASSETS + std::string("/cuttheboard"));
  // Keeps the loop from passing on an empty list; the number has to follow when a level is added
  // or removed.
  EXPECT_EQ(files.size(), 8u);
  for (const std::string& f : files) {
    // The listed names carry no extension, so it is added here. A layout that is refused throws,
    // which fails the test.
    const CutTheBoardLayout l =
        LoadLayout<CutTheBoardLayout>(MISCHIEF_ASSETS + std::string("/cuttheboard/") + f + ".json");
    EXPECT_FALSE(l.swipes.empty()) << f;
  }
}

}  // namespace
}  // namespace mischief::cuttheboard
