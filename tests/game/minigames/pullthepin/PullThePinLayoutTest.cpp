/*
 * Feeds board JSON to the layout parser and checks what it reads from the fixture's cup and how it
 * refuses a bad board. Each bad case is the cup's own text with one piece swapped by Cup, so the
 * refusal can be pinned to one field. The thrown DataError must carry the file name given to
 * Parse, the path of the field and a piece of the expected message. The people's indices belong to
 * the catalogue entry instead, so a separate test sends them through the catalogue check.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/LevelLayouts.h"
#include "game/minigames/pullthepin/PullThePinLayout.h"
#include "tests/game/minigames/pullthepin/PullThePinFixture.h"
#include "tests/game/minigames/support/CatalogueRejects.h"

namespace mischief::pullthepin {
namespace {

PullThePinLayout Parse(const std::string& text) {
  return ParseLayout<PullThePinLayout>(text, "pullthepin/test.json");
}

// The cup with `from` replaced by `to` (the first occurrence).
std::string Cup(const std::string& from, const std::string& to) {
  std::string s = testing::CUP;
  const size_t at = s.find(from);
  // If the cup's text changes and `from` is no longer found, this prints the missing piece;
  // replace then throws std::out_of_range for the npos position.
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

TEST(PullThePinLayout, TheTestCupReads) {
  const PullThePinLayout l = Parse(testing::CUP);
  EXPECT_EQ(l.pins.size(), 2u);
  EXPECT_EQ(l.balls.size(), 2u);
  EXPECT_EQ(l.solution, std::vector<int>{0});
}

struct BadBoard {
  const char* name;
  std::string text;
  std::string field;
  std::string problem;
};

class PullThePinBadBoard : public ::testing::TestWithParam<BadBoard> {};

TEST_P(PullThePinBadBoard, IsRejectedNamingTheFileAndField) {
  const BadBoard& c = GetParam();
  try {
    Parse(c.text);
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "pullthepin/test.json");
    EXPECT_EQ(e.field, c.field) << e.what();
    // An empty problem is found in every message, so such a case checks the file and field alone.
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// Must match the cup's text character for character, line breaks included, or Cup cannot find it.
const std::string PINS =
    R"("pins": [
    {"position": [-1.5, 4.5], "length": 1.6, "direction": 1},
    {"position": [1.5, 6.0], "length": 1.0, "angle": 90, "direction": 1}
  ],)";

// Cup changes the first match, so the length and direction cases hit pins[0] although pins[1] has
// those fields too. In SolutionPin the cup has pins 0 and 1, so index 2 is one past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PullThePinBadBoard,
    ::testing::Values(
        // The hint slides along the first pin: a board needs one.
        BadBoard{"NoPin", Cup(PINS, R"("pins": [],)"), "pins", "empty"},
        BadBoard{"NoBall", Cup(R"([{"position": [-1.7, 4.9]}, {"position": [-1.3, 4.9]}])", "[]"),
                 "balls", "empty"},
        BadBoard{"ShortPin", Cup(R"("length": 1.6)", R"("length": 0.3)"), "pins[0].length",
                 "at least"},
        BadBoard{"NoWay", Cup(R"("direction": 1})", R"("direction": 0})"), "pins[0].direction",
                 "1 or -1"},
        BadBoard{"PinOffBoard", Cup("[-1.5, 4.5]", "[-3.5, 4.5]"), "pins[0].position", "off"},
        BadBoard{"BallOffBoard", Cup("[-1.7, 4.9]", "[-1.7, 12.0]"), "balls[0].position", "off"},
        BadBoard{"WallSize", Cup("[0.16, 2.0]", "[0.0, 2.0]"), "walls[0].size", ""},
        BadBoard{"PeopleSwapped", Cup(R"("left": [-1.5, 0.0])", R"("left": [2.0, 0.0])"), "left",
                 "left of"},
        BadBoard{"NoSolution", Cup(R"("solution": [0])", R"("solution": [])"), "solution", "empty"},
        BadBoard{"SolutionPin", Cup(R"("solution": [0])", R"("solution": [0, 2])"), "solution[1]",
                 ""}),
    [](const ::testing::TestParamInfo<BadBoard>& i) { return std::string(i.param.name); });

// The other index stays at a valid 0 in both cases, so the named field is the one at fault.
TEST(PullThePinLayout, TheCatalogueRejectsPeopleOutsideThePreparedThree) {
  mischief::testing::ExpectRejected(
      "PullThePin",
      {"Left", R"({"LeftHumanIndex": 3, "RightHumanIndex": 0})", "dataSet.LeftHumanIndex"});
  mischief::testing::ExpectRejected(
      "PullThePin",
      {"Right", R"({"LeftHumanIndex": 0, "RightHumanIndex": -1})", "dataSet.RightHumanIndex"});
}

}  // namespace
}  // namespace mischief::pullthepin
