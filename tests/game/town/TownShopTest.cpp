/*
 * Checks the shop's arithmetic mostly without loading the town: what the next item costs, whether
 * it can be bought and when the room is complete. TownShopCalculator works from the stored room
 * level, balance and item count, so the tests set those values and ask it directly. It is a
 * singleton that outlives scene loads, and the fixture destroys it after each test so that a
 * changed rate or debug flag does not reach the next one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"
#include "game/town/TownItemSet.h"
#include "tests/game/town/TownFixture.h"

namespace mischief::testing {
namespace {

// The price field is what the next item costs at this room level, with the debug setting applied.
struct PriceCase {
  int roomLevel;
  int coinRate;
  bool forDebug;
  int price;
};
// Test output names the case, not its bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << "room level " << c.roomLevel << ", coin rate " << c.coinRate
      << (c.forDebug ? ", debug" : "");
}

class TownPriceTest : public TownFixture, public ::testing::WithParamInterface<PriceCase> {};

// The next item costs CoinRate * (room level + 1): level 3 at a rate of 250 gives 1000. Debug mode
// makes that price 1, but asking for level 8 by number still gives 100 * 8 = 800.
TEST_P(TownPriceTest, NextPriceGrowsWithTheRoomLevel) {
  const PriceCase c = GetParam();
  TownShopCalculator& calc = TownShopCalculator::EnsureExists();
  calc.CoinRate = c.coinRate;
  calc.ForDebug = c.forDebug;
  RoomLevel::Value = c.roomLevel;
  EXPECT_EQ(calc.CalcNeedCoin(), c.price);
  // The price of the item that takes the room to a level ignores the debug price.
  EXPECT_EQ(calc.CalcNeedCoin(c.roomLevel + 1), c.coinRate * (c.roomLevel + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TownPriceTest,
    ::testing::Values(PriceCase{0, 100, false, 100}, PriceCase{1, 100, false, 200},
                      PriceCase{4, 100, false, 500}, PriceCase{14, 100, false, 1500},
                      PriceCase{3, 250, false, 1000}, PriceCase{7, 100, true, 1}));

// A negative level counts as 0 and costs 100. At the largest int, adding 1 would overflow, and
// 30000000 * 100 is 3000000000, beyond an int as well; both stop at 2147483647.
TEST_F(TownFixture, PricesAtTheEdgesOfTheRangeStopThereAndNeverGoNegative) {
  TownShopCalculator& calc = TownShopCalculator::EnsureExists();
  RoomLevel::Value = -7;
  EXPECT_EQ(calc.CalcNeedCoin(), 100);
  RoomLevel::Value = 2147483647;
  EXPECT_EQ(calc.CalcNeedCoin(), 2147483647);
  EXPECT_EQ(calc.CalcNeedCoin(30000000), 2147483647);
}

// Level 1 makes the price 200, so 199 falls short and 200 is enough. An unset item count reads as
// 99, which keeps level 40 open; once 40 is stored the room is complete and no balance can buy
// more.
TEST_F(TownFixture, CanBuyNeedsTheBalanceAndAnItemLeft) {
  TownShopCalculator& calc = TownShopCalculator::EnsureExists();
  // No observer in this empty scene: the stored balance counts.
  TotalCoin::Value = 199;
  RoomLevel::Value = 1;
  EXPECT_FALSE(calc.CanBuy());
  TotalCoin::Value = 200;
  EXPECT_TRUE(calc.CanBuy());
  // Before the town has stored its item count, nothing counts as complete.
  RoomLevel::Value = 40;
  TotalCoin::Value = 100000;
  EXPECT_EQ(TownShopCalculator::ItemCount(), 99);
  EXPECT_FALSE(calc.IsCompleted());
  EXPECT_TRUE(calc.CanBuy());
  TownShopCalculator::SetItemCount(40);
  EXPECT_EQ(SaveStore().GetInt("town_item_count", -1), 40);
  EXPECT_TRUE(calc.IsCompleted());
  EXPECT_FALSE(calc.CanBuy());
}

TEST_F(TownFixture, CompletionTestWritesTheRoomLevelLine) {
  std::vector<std::string> lines;
  // The sink writes to a local vector, so the previous one is put back before that vector goes out
  // of scope. Comparing the whole list also shows that creating the calculator logs nothing.
  eng::LogSink previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  RoomLevel::Value = 3;
  TownShopCalculator::EnsureExists().IsCompleted();
  eng::SetLogSink(std::move(previous));
  EXPECT_EQ(lines, std::vector<std::string>{"RoomLevel: 3"});
}

// The second calculator gets one frame to remove itself. Loading the town must then neither
// replace the first nor add another.
TEST_F(TownFixture, OnlyTheFirstCalculatorLivesAndItSurvivesSceneLoads) {
  TownShopCalculator& first = TownShopCalculator::EnsureExists();
  eng::GameObject& other = eng::GameObject::Create("SecondCalculator");
  other.AddComponent<TownShopCalculator>();
  world.Frame();
  EXPECT_EQ(TownShopCalculator::Singleton.Get(), &first);
  EXPECT_EQ(world.FindObjectsOfType<TownShopCalculator>().size(), 1u);
  StartTown();
  EXPECT_EQ(TownShopCalculator::Singleton.Get(), &first);
  EXPECT_EQ(world.FindObjectsOfType<TownShopCalculator>().size(), 1u);
}

// Both ends of the range are inclusive, so 2 to 3 shows at levels 2 and 3, and an end of -1 means
// no upper limit. It needs no world, hence no fixture.
TEST(VisibleSetTest, ShowsItsDecorationForItsRangeOfLevels) {
  struct Case {
    int start, end;
    std::vector<bool> shownAt;  // room levels 0..5
  };
  const Case cases[] = {
      {2, -1, {false, false, true, true, true, true}},  // from level 2 on, for good
      {2, 3, {false, false, true, true, false, false}},
      {0, 0, {true, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    VisibleSet v{c.start, c.end, {}};
    for (int level = 0; level < 6; ++level)
      EXPECT_EQ(v.IsVisibleAt(level), c.shownAt[level])
          << "start " << c.start << " end " << c.end << " level " << level;
  }
}

}  // namespace
}  // namespace mischief::testing
