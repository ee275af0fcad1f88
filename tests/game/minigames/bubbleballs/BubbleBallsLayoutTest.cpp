/*
 * Checks that broken boards and data are refused with an error that points at the fault. Each bad
 * board is the fixture's valid shaft with one piece of text swapped, so a rejection can be traced
 * to that single change. The parameterised test parses it and compares the file, field and message
 * of the DataError.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/minigames/bubbleballs/BubbleBallsFixture.h"
#include "tests/game/minigames/support/CatalogueRejects.h"

namespace mischief::bubbleballs {
namespace {

BubbleBallsLayout Parse(const std::string& text) {
  return ParseLayout<BubbleBallsLayout>(text, "bubbleballs/test.json");
}

// Swaps only the first occurrence of `from`, which must be in the shaft's text. The radius case
// therefore flattens bubbles[0], though both bubbles have radius 0.42, and the off-board case
// moves balls[0], though the reward balls start at the same point.
std::string Shaft(const std::string& from, const std::string& to) {
  std::string s = testing::SHAFT;
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

struct BadBoard {
  const char* name;
  std::string text;
  std::string field;
  std::string problem;
};

class BubbleBallsBadBoard : public ::testing::TestWithParam<BadBoard> {};

TEST_P(BubbleBallsBadBoard, IsRejectedNamingTheFileAndField) {
  const BadBoard& c = GetParam();
  try {
    Parse(c.text);
    // Reached only when the parse throws nothing, so a board that loads fails the test.
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "bubbleballs/test.json");
    EXPECT_EQ(e.field, c.field) << e.what();
    // File and field must match exactly; the problem need only appear somewhere in the message.
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// The limits come from the shaft's own numbers: it has four balls, so needing 5 is too many, and
// its spawnerY is 8.0, so a bottomLimit of 9.0 lies above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BubbleBallsBadBoard,
    ::testing::Values(
        BadBoard{"NeedNone", Shaft(R"("needCount": 2)", R"("needCount": 0)"), "needCount", ""},
        BadBoard{"NeedMoreThanBalls", Shaft(R"("needCount": 2)", R"("needCount": 5)"), "balls",
                 "fewer than the 5 needed"},
        BadBoard{
            "NoBubble",
            Shaft(
                R"([{"position": [-0.42, 8.4], "radius": 0.42}, {"position": [0.42, 8.4], "radius": 0.42}])",
                "[]"),
            "bubbles", "empty"},
        BadBoard{"FlatBubble", Shaft(R"("radius": 0.42})", R"("radius": 0.0})"),
                 "bubbles[0].radius", ""},
        BadBoard{"BallOffBoard", Shaft("[-0.45, 8.9]}, {", "[-4.0, 8.9]}, {"), "balls[0].position",
                 "off"},
        BadBoard{"FlatGoal", Shaft(R"("size": [2.5, 1.2])", R"("size": [2.5, 0.0])"), "goal.size",
                 ""},
        BadBoard{"CameraBelowItsStop", Shaft(R"("bottomLimit": 5.2)", R"("bottomLimit": 9.0)"),
                 "bottomLimit", "above spawnerY"}),
    [](const ::testing::TestParamInfo<BadBoard>& i) { return std::string(i.param.name); });

TEST(BubbleBallsLayout, TheCatalogueRejectsATargetOutsideThePreparedThree) {
  // Valid indexes are 0 to 2, so 3 is the first one past the end.
  mischief::testing::ExpectRejected("BubbleBalls",
                                    {"Target", R"({"TargetIndex": 3})", "dataSet.TargetIndex"});
}

}  // namespace
}  // namespace mischief::bubbleballs
