/*
 * Checks room layouts from both sides: the rooms in the source tree must load, cover the elements,
 * grow harder and appear in the catalogue, while damaged rooms or folders must raise a DataError
 * naming the culprit. Loaded layouts live in LevelLayouts, which is shared by the whole process,
 * so the two tests that load the shipped rooms clear it before and after. Single bad rooms go
 * straight to ParseLayout as text; bad folders are built on disk and go through LoadFolder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "game/core/LevelLayouts.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {
namespace {

const std::string ROOMS = std::string(MISCHIEF_SOURCE_DIR) + "/assets/exitfromroom";

TEST(RoomLayout, ShippedRoomsLoadAndTogetherUseEveryElement) {
  LevelLayouts::Clear();
  const std::vector<std::string> names =
      LevelLayouts::LoadFolder<RoomLayout>(StageType::ExitFromRoom, ROOMS);
  // An ASSERT, because front() on an empty list would be undefined behaviour.
  ASSERT_GE(names.size(), 6u);
  EXPECT_EQ(names.front(), "exitfromroom/room01");
  // Each flag gathers over all rooms, so an element needs to appear in just one of them.
  bool walls = false, doors = false, cages = false, pushers = false, pitfalls = false,
       currents = false, shrinks = false, turns = false, walks = false, still = false;
  for (const std::string& n : names) {
    const RoomLayout& r = *LevelLayouts::Find<RoomLayout>(n);
    // Required of every room by itself, unlike the flags.
    EXPECT_FALSE(r.hunters.empty()) << n;
    walls |= !r.walls.empty(), doors |= !r.doors.empty(), cages |= !r.cages.empty();
    pushers |= !r.pushers.empty(), pitfalls |= !r.pitfalls.empty();
    currents |= !r.currents.empty(), shrinks |= !r.shrinks.empty();
    for (const HunterDef& h : r.hunters) {
      // A hunter with no patrol steps is one that stands still.
      still |= h.patrol.empty();
      // The conditional picks which flag to set; any step type other than WalkTo counts as a turn.
      for (const PatrolStep& s : h.patrol) (s.type == MoveType::WalkTo ? walks : turns) = true;
    }
  }
  EXPECT_TRUE(walls && doors && cages && pushers && pitfalls && currents && shrinks);
  EXPECT_TRUE(turns && walks && still);
  LevelLayouts::Clear();
}

// The rooms are played in file order and ask more of the player as they go: each has at least as
// many hunters, cages, doors, switches, currents and pickups as the one before, the last the most.
TEST(RoomLayout, ShippedRoomsAskMoreAsTheyGo) {
  LevelLayouts::Clear();
  const std::vector<std::string> names =
      LevelLayouts::LoadFolder<RoomLayout>(StageType::ExitFromRoom, ROOMS);
  std::vector<size_t> asks;
  for (const std::string& n : names) {
    const RoomLayout& r = *LevelLayouts::Find<RoomLayout>(n);
    // Just the sum is compared: three hunters and one door may follow two hunters and two doors,
    // as both make 4. Walls are not counted.
    asks.push_back(r.hunters.size() + r.cages.size() + r.doors.size() + r.pushers.size() +
                   r.pitfalls.size() + r.currents.size() + r.shrinks.size());
  }
  // Also keeps the unsigned size() - 2 below from wrapping round.
  ASSERT_GE(asks.size(), 6u);
  for (size_t i = 1; i < asks.size(); ++i) EXPECT_GE(asks[i], asks[i - 1]) << names[i];
  // Equal sums pass between earlier rooms, but the last must be strictly greater than the one
  // before it.
  EXPECT_GT(asks.back(), asks[asks.size() - 2]);
  LevelLayouts::Clear();
}

TEST(RoomLayout, TheCatalogueHasAnEntryForEveryShippedRoom) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<std::string> named;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::ExitFromRoom) named.insert(s.level.path);
  // Checked in one direction, from layout names to catalogue entries; the names must match the
  // entries' level paths exactly.
  for (const std::string& n : LevelLayouts::Names(StageType::ExitFromRoom))
    EXPECT_TRUE(named.count(n)) << n;
}

struct BadRoom {
  const char* what;
  std::string json;
  // Empty when the error should carry no field, as with text that is not JSON.
  std::string field;  // named in the error
};
// Test output names the case, not its bytes.
void PrintTo(const BadRoom& c, std::ostream* os) {
  *os << c.what;
}

// Valid members without the outer braces, so a case can add its own and the fault it adds is the
// one reported.
const std::string HEAD = R"("size": [2, 3], "line": {"at": [0, -1], "animals": ["Dog"]})";

class RoomLayoutErrors : public ::testing::TestWithParam<BadRoom> {};

TEST_P(RoomLayoutErrors, NameTheFileAndTheField) {
  const BadRoom& b = GetParam();
  try {
    ParseLayout<RoomLayout>(b.json, "exitfromroom/bad.json");
    // Reached only if parsing throws nothing; an exception of another type escapes the catch and
    // fails the test too.
    FAIL() << b.what << ": accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "exitfromroom/bad.json") << b.what;
    EXPECT_EQ(e.field, b.field) << b.what << ": " << e.what();
    // The message itself must carry the file name, not just the error's member.
    EXPECT_NE(std::string(e.what()).find("exitfromroom/bad.json"), std::string::npos);
  }
}

// Indexes in the expected fields count from zero, so hunters[1] is the second hunter. The number
// cases differ in where they break: 1e400 overflows even a double and names no field, while 1e300
// fits a double but not a float and is reported at exit[3]. The angle 4294967386 is 2^32 + 90, so
// cutting it to 32 bits would turn it into a plausible 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomLayoutErrors,
    ::testing::Values(
        BadRoom{"not json", "{", ""}, BadRoom{"a number too large", "8e6666", ""},
        BadRoom{"no exit", "{" + HEAD + "}", "exit"},
        BadRoom{"unknown field", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3], "lava": 1})",
                "lava"},
        BadRoom{"no animals", R"({"size": [2, 3], "line": {"at": [0, -1], "animals": []},
                 "exit": [0, 1.5, 0.5, 0.3]})",
                "line.animals"},
        BadRoom{"unknown animal",
                R"({"size": [2, 3], "line": {"at": [0, -1], "animals": ["Dog", "Yeti"]},
                 "exit": [0, 1.5, 0.5, 0.3]})",
                "line.animals[1]"},
        BadRoom{"sight angle", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "hunters": [{"at": [0, 0]}, {"at": [0, 0], "sightAngle": 0}]})",
                "hunters[1].sightAngle"},
        BadRoom{"walk without target", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "hunters": [{"at": [0, 0], "patrol": [{"type": "WalkTo", "duration": 1}]}]})",
                "hunters[0].patrol[0].to"},
        BadRoom{"patrol type", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "hunters": [{"at": [0, 0], "patrol": [{"type": "Jump", "duration": 1}]}]})",
                "hunters[0].patrol[0].type"},
        BadRoom{"key outside", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "doors": [{"at": [0, 0, 0.4, 0.1], "key": [5, 0]}]})",
                "doors[0].key"},
        BadRoom{"target on a turn", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "hunters": [{"at": [0, 0], "patrol": [{"type": "Left", "duration": 1, "to": [0, 0]}]}]})",
                "hunters[0].patrol[0].to"},
        BadRoom{"bar too short", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "pushers": [{"switch": [0, 0], "at": [0, 0.5], "minLength": 0.5, "maxLength": 0.2}]})",
                "pushers[0].maxLength"},
        BadRoom{"current flag", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "currents": [{"at": [0, 0, 0.5, 0.1], "on": 1, "switch": [0, 0.5]}]})",
                "currents[0].on"},
        BadRoom{"empty wall",
                "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3], "walls": [[0, 0, 0, 1]]})",
                "walls[0]"},
        BadRoom{"a number JSON cannot hold", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 1e400]})", ""},
        BadRoom{"nested too deep",
                "{" + HEAD + R"(, "exit": )" + std::string(100000, '[') + std::string(100000, ']') +
                    "}",
                ""},
        BadRoom{"beyond the float range", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 1e300]})",
                "exit[3]"},
        BadRoom{"sight angle past 32 bits", "{" + HEAD + R"(, "exit": [0, 1.5, 0.5, 0.3],
                 "hunters": [{"at": [0, 0], "sightAngle": 4294967386}]})",
                "hunters[0].sightAngle"}));

// The folder of rooms: missing, empty, or with a room that is not a file, stops the start with
// the path named, as a bad room does.
TEST(RoomLayout, AFolderWithoutUsableRoomsIsAnError) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("rooms-test-" + std::to_string(::getpid()));
  struct Case {
    const char* what;
    // Builds the case's folder, starting from no folder at all.
    std::function<void()> make;
    std::string named;
  };
  const std::vector<Case> cases = {
      {"missing", [] {}, dir.string()},
      {"empty", [&] { fs::create_directories(dir); }, dir.string()},
      {"a room that is a directory",
       [&] {
         fs::create_directories(dir);
         // A good first room leaves room02 as the one thing to complain about.
         fs::copy_file(ROOMS + "/room01.json", dir / "room01.json");
         // A directory with a room's file name, so the extension alone cannot make it pass.
         fs::create_directories(dir / "room02.json");
       },
       (dir / "room02.json").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the previous case built; the missing case depends on it.
    fs::remove_all(dir);
    c.make();
    try {
      LevelLayouts::LoadFolder<RoomLayout>(StageType::ExitFromRoom, dir.string());
      // Does not return as FAIL would, so the remaining cases and the final removal still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, c.named) << e.what();
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mischief::exitfromroom
