/*
 * Checks the plain functions behind stage choice without a scene: turning a count of cleared
 * levels into a catalogue index, deciding whether a mission line shows, and converting kinds to
 * and from their names.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/core/StageSelection.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

TEST(StageSelectionTest, StageOrderWrapsTwice) {
  const std::vector<int> builtIn = RemoteConfigDataStore::DefaultStageIndexList();
  struct Case {
    const char* name;
    std::vector<int> list;
    int clearedLevel;
    int catalogueSize;
    int expected;
  };
  // Two reductions, by list length and then by catalogue size, both made non-negative. {1, 60} at
  // level 3 takes position 3 mod 2 = 1, then 60 mod 51 = 9. For -52, C++ gives -52 % 51 = -1, and
  // adding 51 gives 50. An empty list falls back to entry 0, but an empty catalogue has no valid
  // index and gives -1.
  const Case cases[] = {
      {"first level", builtIn, 0, 51, 32},
      {"75 cleared plays what 0 did", builtIn, 75, 51, 32},
      {"last of the list", builtIn, 74, 51, 9},
      {"small catalogue", builtIn, 0, 10, 2},
      {"60 with 51 entries", {60}, 0, 51, 9},
      {"60 with 51 entries, later level", {1, 60}, 3, 51, 9},
      {"negative list value", {-1}, 0, 51, 50},
      {"negative below one catalogue", {-52}, 0, 51, 50},
      {"most negative list value", {INT_MIN}, 0, 51, int(((int64_t(INT_MIN) % 51) + 51) % 51)},
      {"negative count", builtIn, -1, 51, 9},
      {"huge count", builtIn, INT_MAX, 51, 6},  // INT_MAX mod 75 = 22
      {"empty list uses entry 0", {}, 7, 51, 0},
      {"one-entry catalogue", builtIn, 13, 1, 0},
      {"empty catalogue", builtIn, 0, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectStageIndex(c.list, c.clearedLevel, c.catalogueSize), c.expected) << c.name;
  }
}

TEST(StageSelectionTest, MissionLineShowsOnlyWhenSwitchedOnAndTheKindHasOne) {
  const std::map<StageType, std::string> texts = {{StageType::ButtSlap, "Slap!"}};
  EXPECT_EQ(MissionLine(true, texts, StageType::ButtSlap), std::optional<std::string>("Slap!"));
  EXPECT_EQ(MissionLine(false, texts, StageType::ButtSlap), std::nullopt);
  EXPECT_EQ(MissionLine(true, texts, StageType::Pipe), std::nullopt);
  EXPECT_EQ(MissionLine(true, {}, StageType::Pipe), std::nullopt);
}

TEST(StageSelectionTest, StageTypeNamesAndValues) {
  // Pins the numbers at the start, middle and end, so a kind inserted or removed in between fails
  // here.
  EXPECT_EQ(int(StageType::Graffiti), 0);
  EXPECT_EQ(int(StageType::ChatPrank), 23);
  EXPECT_EQ(int(StageType::CarDriving), 33);
  for (int i = 0; i < StageData::KIND_COUNT; ++i)
    EXPECT_EQ(ParseStageType(StageTypeName(StageType(i))), StageType(i));
  // One past CarDriving, the last kind: an unknown value gives an empty name.
  EXPECT_EQ(StageTypeName(StageType(34)), "");
  EXPECT_EQ(ParseStageType("graffiti"), std::nullopt);
}

}  // namespace
}  // namespace mischief
