/*
 * Checks pipe levels as data, without starting a game: what the layout parser refuses, what the
 * solver counts and how far a pulled hose end tilts. Good() patches the text of GOOD to make a
 * faulty level, and Parse() turns text into a PipeLayout or throws a DataError that names the file
 * and the field. An accepted layout goes on to Reaches, SolvePipes and ChainEnd, which number the
 * start pipe 0 and the pieces from 1. The shipped levels are looked up by name, after
 * RegisterAllKinds() has run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/LevelLayouts.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/pipe/PipeConnectPoint.h"
#include "game/minigames/pipe/PipeSolver.h"

namespace mischief::pipe {
namespace {

// The tank's hose reaches the shower's socket and a dry hose does too: one right placing (the
// tank's end in) and one wrong (the dry end in, the tank's hose spilling).
constexpr const char* GOOD = R"({
  "start": {"pivot": [-1.6, 6.8], "length": 2.2},
  "pieces": [
    {"socket": [0.0, 5.6], "outlet": [1.6, 2.7], "final": true},
    {"pivot": [0.9, 7.3], "length": 2.2}
  ]})";

// The text is parsed from memory; the second argument is the name a DataError carries, and
// PipeBadLevel compares against the same string, so change both together.
PipeLayout Parse(const std::string& text) {
  return ParseLayout<PipeLayout>(text, "pipe/test.json");
}

// GOOD with `from` replaced by `to` (the first occurrence).
std::string Good(const std::string& from, const std::string& to) {
  std::string s = GOOD;
  const size_t at = s.find(from);
  // A pattern that no longer occurs in GOOD is reported here, and replace() then throws
  // std::out_of_range for npos, so an edit to GOOD cannot leave a case quietly testing the
  // unpatched level.
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

// One faulty level and the error it must raise: the field has to match exactly, the problem need
// only occur somewhere in the message. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct BadLevel {
  const char* name;
  std::string text;
  std::string field;
  std::string problem;
};

class PipeBadLevel : public ::testing::TestWithParam<BadLevel> {};

TEST_P(PipeBadLevel, IsRejectedNamingTheFileAndField) {
  const BadLevel& c = GetParam();
  try {
    Parse(c.text);
    // FAIL() records the failure and returns, so an accepted level never reaches the checks in the
    // handler. An exception of another type is not caught here and fails the test as well.
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "pipe/test.json");
    EXPECT_EQ(e.field, c.field) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
  }
}

// The distances decide several cases. In GOOD the socket (0.0, 5.6) is 2.0 from the tank's pivot
// (-1.6, 6.8), inside its 2.2 hose; cutting that hose to 0.9 leaves the water no way on. A pivot
// at height 1.0 with a 2.2 hose would hang to -1.2, below the floor. The extra socket (0.5, 5.3)
// is about 0.58 from (0.0, 5.6), under the minimum of 1. Moving a pivot or socket in GOOD means
// working these out again.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipeBadLevel,
    ::testing::Values(
        // Water coming back into the start pipe would run round for ever.
        BadLevel{"StartWithASocket",
                 Good(R"("start": {"pivot")", R"("start": {"socket": [-2, 4], "pivot")"),
                 "start.socket", "takes no socket"},
        BadLevel{"StartWithoutAnEnd",
                 Good(R"("pivot": [-1.6, 6.8], "length": 2.2)", R"("final": false)"), "start.pivot",
                 "missing"},
        BadLevel{"NoPieces", R"({"start": {"pivot": [-1.6, 6.8], "length": 2.2}, "pieces": []})",
                 "pieces", ""},
        BadLevel{"NoFinal", Good(R"(, "final": true)", ""), "pieces", "exactly one final"},
        BadLevel{"TwoFinals",
                 Good(R"({"pivot": [0.9, 7.3], "length": 2.2})",
                      R"({"socket": [-2.2, 3], "outlet": [-2.2, 2], "final": true})"),
                 "pieces", "exactly one final"},
        BadLevel{"NeitherInNorOut", Good(R"({"pivot": [0.9, 7.3], "length": 2.2})", R"({})"),
                 "pieces[1]", "neither a socket nor a loose end"},
        BadLevel{"NoOutlet", Good(R"(, "outlet": [1.6, 2.7])", ""), "pieces[0].outlet", "missing"},
        BadLevel{"FinalWithAnEnd",
                 Good(R"("outlet": [1.6, 2.7], "final": true)",
                      R"("pivot": [1, 5], "length": 1, "final": true)"),
                 "pieces[0].final", "no loose end"},
        BadLevel{
            "HoseOnTheFloor",
            Good(R"("pivot": [0.9, 7.3], "length": 2.2)", R"("pivot": [0.9, 1.0], "length": 2.2)"),
            "pieces[1].length", "floor"},
        BadLevel{
            "ZeroLength",
            Good(R"("pivot": [0.9, 7.3], "length": 2.2)", R"("pivot": [0.9, 7.3], "length": 0)"),
            "pieces[1].length", ""},
        BadLevel{"OffTheWall", Good(R"("outlet": [1.6, 2.7])", R"("outlet": [3.6, 2.7])"),
                 "pieces[0].outlet", "off the wall"},
        // 2.5 from the tank's pivot: beyond the hose (2.2) but within its snap.
        BadLevel{"SocketAtTheEdgeOfReach",
                 Good(R"("socket": [0.0, 5.6])", R"("socket": [0.9, 6.8])"), "pieces[0].socket",
                 "edge of the reach of the start pipe"},
        BadLevel{
            "SocketsTogether",
            Good(
                R"({"pivot": [0.9, 7.3], "length": 2.2})",
                R"({"socket": [0.5, 5.3], "outlet": [0.5, 2.0]}, {"pivot": [0.9, 7.3], "length": 2.2})"),
            "pieces[1].socket", "within 1"},
        // The tank's hose reaches nothing: the water never gets anywhere.
        BadLevel{"NoWayToTheRival",
                 Good(R"("pivot": [-1.6, 6.8], "length": 2.2)",
                      R"("pivot": [-1.6, 6.8], "length": 0.9)"),
                 "pieces", "no placing"},
        // Without the dry hose every placing (the only one) wins: no puzzle.
        BadLevel{"NoWrongWay", R"({"start": {"pivot": [-1.6, 6.8], "length": 2.2},
                                    "pieces": [{"socket": [0.0, 5.6], "outlet": [1.6, 2.7],
                                                "final": true}]})",
                 "pieces", "no puzzle"}),
    [](const ::testing::TestParamInfo<BadLevel>& i) { return std::string(i.param.name); });

TEST(PipeSolver, CountsTheRightAndWrongPlacingsAndFollowsTheChain) {
  const PipeLayout l = Parse(GOOD);
  EXPECT_TRUE(Reaches(l, 0, 1));   // the tank's end onto the shower's socket
  EXPECT_TRUE(Reaches(l, 2, 1));   // the dry end too
  EXPECT_FALSE(Reaches(l, 1, 1));  // the shower has no loose end
  const PipeSolution s = SolvePipes(l);
  ASSERT_EQ(s.right.size(), 1u);
  ASSERT_EQ(s.wrong.size(), 1u);
  // A placing has one entry per pipe, the start pipe first: the entry at a socket's pipe is the
  // number of the pipe whose end is plugged in, and -1 means none. Here pipe 1, the shower, takes
  // end 0.
  EXPECT_EQ(s.right[0], (PipePlacing{-1, 0, -1}));
  EXPECT_EQ(s.wrong[0], (PipePlacing{-1, 2, -1}));
  EXPECT_EQ(ChainEnd(l, s.right[0]), 1u);  // on to the shower
  EXPECT_EQ(ChainEnd(l, s.wrong[0]), 0u);  // the water stays in the tank's own hose
}

TEST(PipeLevels, SixShippedLevelsFromTwoToFivePiecesEachWithARightAndAWrongWay) {
  RegisterAllKinds();
  const std::vector<std::string> names = LevelLayouts::Names(StageType::Pipe);
  ASSERT_EQ(names.size(), 6u);
  size_t pieces = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const PipeLayout* l = LevelLayouts::Find<PipeLayout>(name);
    ASSERT_NE(l, nullptr);
    // Levels may not get smaller in the order Names() returns them; equal sizes are fine. After
    // the loop, pieces holds the last level's size, which must be the full 5.
    EXPECT_GE(l->pieces.size(), pieces);
    pieces = l->pieces.size();
    EXPECT_GE(pieces, 2u);
    EXPECT_LE(pieces, 5u);
    const PipeSolution s = SolvePipes(*l);
    EXPECT_GE(s.right.size(), 1u);
    EXPECT_GE(s.wrong.size(), 1u);
  }
  EXPECT_EQ(pieces, 5u);
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<std::string> named;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::Pipe) named.insert(s.level.path);
  // Comparing sets checks both directions: a level the catalogue leaves out fails, and so does a
  // catalogue path with no registered layout. A level used by several stages counts once.
  EXPECT_EQ(named, std::set<std::string>(names.begin(), names.end()));
}

TEST(PipeConnectPoint, TiltGrowsWithTheSidewaysPullUpToANinetyDegreeTurn) {
  struct Case {
    float dx, tilt;
  };
  // The cases below the limit fit 58.09475 * |dx|^1.5 with the sign of dx: 0.1^1.5 is about
  // 0.0316, giving 1.837. At -2 the same curve would pass -164, so the result stops at -90.
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.1f, 1.8371173f}, Case{-0.2f, -5.1961524f},
                       Case{1.0f, 58.094750f}, Case{-2.0f, -90.0f}, Case{5.0f, 90.0f}})
    EXPECT_NEAR(PipeConnectPoint::TiltFor(c.dx), c.tilt, 1e-3f) << c.dx;
}

}  // namespace
}  // namespace mischief::pipe
