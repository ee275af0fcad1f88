/*
 * Plays the town scene through its buttons, from the first purchase to the finished room, and on
 * the way in from a level and back. The stored room level decides which items and decorations show
 * and what the next item costs: 100 coins times the level it leads to. The balance then decides
 * whether the buy button takes coins or offers the item for an advertisement. Tests set RoomLevel
 * and TotalCoin before the scene loads, and change the balance through the coin observer once it
 * runs. The last test lets the autoplay bot play the scene with injected pointer events.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/RewardIntegrator.h"
#include "game/town/TownAutoplay.h"
#include "tests/game/town/TownFixture.h"

namespace mischief::testing {
namespace {

using BtnState = TownManager::BtnState;

TEST_F(TownFixture, BuyingWithEnoughCoinsPaysShowsTheItemAndOffersTheNextForAnAd) {
  // Starts with 150 coins: the first item costs 100 and leaves 50, too little for the second at
  // 200. Both the observer's balance and the stored TotalCoin are checked, as the two must agree
  // after a purchase.
  TotalCoin::Value = 150;
  StartTown();
  const int items = static_cast<int>(Town()._townItems.size());
  EXPECT_GE(items, 12);
  // Opening the town stores its item count, which is what TownShopCalculator later tests
  // completion against.
  EXPECT_EQ(SaveStore().GetInt("town_item_count", -1), items);
  EXPECT_EQ(ItemsShown(), 0);
  EXPECT_EQ(Town()._currentState, BtnState::CanBuy);
  EXPECT_EQ(BuyText(), "100");
  EXPECT_TRUE(Shown("_coinIcon"));
  EXPECT_FALSE(Shown("_rewardIcon"));

  Tap("_buyBtn");
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(TotalCoin::Value, 50);
  EXPECT_EQ(RoomLevel::Value, 1);
  EXPECT_TRUE(ItemShown(0));
  EXPECT_EQ(ItemsShown(), 1);
  // The reveal effect plays at the new item.
  EXPECT_TRUE(Town()._newItemEff->IsPlaying());
  EXPECT_NEAR(glm::distance(Town()._newItemEff->transform().position(),
                            Town()._townItems[0].EffectPoint->position()),
              0.0f, 1e-4f);
  // The next item costs 200: offered for an advertisement instead.
  EXPECT_EQ(Town()._currentState, BtnState::FreeReward);
  EXPECT_EQ(BuyText(), "Free");
  EXPECT_TRUE(Shown("_rewardIcon"));
  EXPECT_FALSE(Shown("_coinIcon"));
  EXPECT_TRUE(Town()._buyBtn->interactable);
}

TEST_F(TownFixture, ANegativeStoredRoomLevelCountsAsNoneAndBuyingStillCosts) {
  // Written straight into the store, as a damaged save would hold it. Taken as it is, level -3
  // gives 100 * (-3 + 1) = -200; counted as 0, it gives a price of 100 and the purchase leads to
  // level 1.
  SaveStore().SetInt("RoomLevel", -3);  // bad data: a price of -200 would pay the player
  TotalCoin::Value = 150;
  StartTown();
  EXPECT_EQ(BuyText(), "100");
  Tap("_buyBtn");
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(RoomLevel::Value, 1);
  EXPECT_TRUE(ItemShown(0));
}

// At level 4 the next item costs 500. A balance of 100 gives the free offer, and exactly 500 is
// enough to buy.
TEST_F(TownFixture, TheButtonFollowsTheBalanceAndTheStoredRoomLevelShowsItsItems) {
  RoomLevel::Value = 4;
  TotalCoin::Value = 100;
  StartTown();
  EXPECT_EQ(ItemsShown(), 4);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(ItemShown(i)) << i;
  EXPECT_EQ(BuyText(), "Free");
  SetBalance(500);  // earned elsewhere, e.g. by a debug grant
  world.Frame();
  EXPECT_EQ(Town()._currentState, BtnState::CanBuy);
  EXPECT_EQ(BuyText(), "500");
}

// One outcome of asking for a free item: fill is the chance that a video loads, viewer is what the
// player does with it, and granted says whether the item is handed over.
struct RewardCase {
  const char* name;
  double fill;
  AdViewer viewer;
  bool granted;
};
// Test output names the case, not its bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << c.name;
}

// Joins the town fixture with gtest's parameter interface, so each reward case runs in a freshly
// built town.
class TownRewardTest : public TownFixture, public ::testing::WithParamInterface<RewardCase> {};

// Level 2 makes the next price 300 against 120 coins, so the button offers the advertisement.
// After a grant the next price is 400, and the state is FreeReward again whichever way the case
// ends.
TEST_P(TownRewardTest, AFreeItemComesOnlyWithTheReward) {
  const RewardCase c = GetParam();
  AdStandInSettings ads;
  ads.loadLatencySeconds = 0.1;
  ads.fillProbability = c.fill;
  ads.viewer = c.viewer;
  world.System<AdNetworkStandIn>().SetSettings(ads);
  RoomLevel::Value = 2;
  TotalCoin::Value = 120;
  StartTown();
  // One second is well over the load latency of 0.1 s, so with a fill of 1 the video is ready
  // before the tap.
  Run(1.0);  // the rewarded unit loads
  ASSERT_EQ(Town()._currentState, BtnState::FreeReward);
  Tap("_buyBtn");
  // With a video ready, the player watches (or closes) it first.
  EXPECT_EQ(world.System<AdNetworkStandIn>().CardShowing(), c.fill > 0);
  // While the video is up nothing may be granted yet; the level moves after the card has gone, if
  // at all.
  if (c.fill > 0) {
    EXPECT_EQ(RoomLevel::Value, 2);
  }
  // Waits by frames and not by seconds, since the game clock stands still while the advertisement
  // covers the screen.
  RunUntil([&] { return !world.System<AdNetworkStandIn>().CardShowing(); });
  Run(1.0);
  EXPECT_EQ(RoomLevel::Value, c.granted ? 3 : 2);
  EXPECT_EQ(ItemsShown(), c.granted ? 3 : 2);
  EXPECT_EQ(Balance(), 120);  // no coins are spent either way
  EXPECT_EQ(Town()._currentState, BtnState::FreeReward);
  EXPECT_EQ(BuyText(), "Free");
}

// With no video to show the item is given anyway, so a player without ads is not stuck. Closing a
// video early is the one case that gives nothing.
INSTANTIATE_TEST_SUITE_P(Ads, TownRewardTest,
                         ::testing::Values(RewardCase{"Watched", 1.0, AdViewer::Full, true},
                                           RewardCase{"ClosedEarly", 1.0, AdViewer::Skip, false},
                                           RewardCase{"NoVideoReady", 0.0, AdViewer::Full, true}),
                         [](const ::testing::TestParamInfo<RewardCase>& i) {
                           // gtest builds the test name from this, so the case names must be
                           // unique and made of letters and digits.
                           return std::string(i.param.name);
                         });

// The town is opened once just to learn the item count. At level items - 1 the last item costs 100
// * items, so the balance set here covers it and leaves 5.
TEST_F(TownFixture, BuyingTheLastItemCompletesTheRoomForGood) {
  StartTown();
  const int items = static_cast<int>(Town()._townItems.size());
  world.LoadSceneNow(GAME_SCENE);  // leave, then come back with the last item affordable
  RoomLevel::Value = items - 1;
  TotalCoin::Value = 100 * items + 5;
  StartTown();
  EXPECT_FALSE(Shown("Cat"));
  Tap("_buyBtn");
  EXPECT_EQ(RoomLevel::Value, items);
  EXPECT_EQ(ItemsShown(), items);
  EXPECT_EQ(Balance(), 5);
  EXPECT_TRUE(Shown("Cat"));  // the finished room's decoration
  EXPECT_FALSE(Shown("BareBulb"));
  EXPECT_EQ(Town()._currentState, BtnState::Completed);
  EXPECT_EQ(BuyText(), "Coming soon...");
  EXPECT_FALSE(Town()._buyBtn->interactable);
  // The button's animation must rest at its very start, not freeze halfway through a pulse.
  EXPECT_EQ(Town()._buyBtnAnim->speed, 0.0f);
  EXPECT_EQ(Town()._buyBtnAnim->GetCurrentStateInfo().normalizedTime, 0.0f);

  // A click does nothing, whatever the balance.
  SetBalance(100000);
  world.Frame();
  // Press goes through the button, which is no longer interactable; OnClickBuy calls the handler
  // directly, so the handler has to refuse by itself too.
  Town()._buyBtn->Press();
  Town().OnClickBuy();
  Run(0.5);
  EXPECT_EQ(RoomLevel::Value, items);
  EXPECT_EQ(Balance(), 100000);
  EXPECT_EQ(BuyText(), "Coming soon...");
}

// Six purchases cost 100 + 200 + ... + 600 = 2100, far below the balance, so each tap buys with
// coins and no advertisement comes between.
TEST_F(TownFixture, DecorationsFollowTheRoomLevel) {
  TotalCoin::Value = 100000;
  StartTown();
  EXPECT_TRUE(Shown("MovingBoxes"));
  EXPECT_TRUE(Shown("BareBulb"));
  EXPECT_FALSE(Shown("Wallpaper"));
  for (int i = 0; i < 6; ++i) Tap("_buyBtn");
  EXPECT_EQ(RoomLevel::Value, 6);
  EXPECT_FALSE(Shown("MovingBoxes"));  // unpacked once the room fills
  EXPECT_TRUE(Shown("Wallpaper"));
  EXPECT_TRUE(Shown("BareBulb"));
}

// The limit is inclusive: 300 shows the badge, 299 hides it. No frame runs between setting the
// balance and looking, so the badge has to follow the change itself and not wait for an update.
TEST_F(TownFixture, TheTownButtonBadgeShowsWhenTheNextItemIsAffordable) {
  RoomLevel::Value = 2;  // next price 300
  TotalCoin::Value = 250;
  Config().RoomBtnFirstShow.Value = 0;
  StartGameScene();
  Run(1.1);
  ASSERT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_FALSE(Shown("_badge"));
  SetBalance(300);  // while the level is played
  EXPECT_TRUE(Shown("_badge"));
  SetBalance(299);
  EXPECT_FALSE(Shown("_badge"));
  SetBalance(1000);
  Tap("_goToTownBtn");
  world.Frame();
  EXPECT_EQ(world.ActiveSceneName(), TOWN_SCENE);
}

// A win pays 50 and clears level 1. The balance is then set to 350, of which two items take 100 +
// 200, so 50 must come back to the game scene, and a second win makes it 100.
TEST_F(TownFixture, ARoundTripKeepsCoinsLevelAndServices) {
  Config().RoomBtnFirstShow.Value = 0;
  Config().InterstitialFirstShow.Value = 100;
  StartGameScene();
  Run(1.1);
  Game().Win(0.1f);
  ASSERT_TRUE(RunUntil([&] { return ClearedLevel::Value == 1 && Shown("_goToTownBtn"); }));
  Run(1.5);
  ASSERT_EQ(Balance(), 50);
  SetBalance(350);
  // These addresses are kept to compare after the trip. Equal pointers and counts of one show that
  // the services outlive both scene loads, and that rebuilding the game scene adds no second set.
  RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  InterfaceAdapter* adapter = InterfaceAdapter::Singleton.Get();
  TownShopCalculator* calculator = TownShopCalculator::Singleton.Get();
  ASSERT_NE(calculator, nullptr);

  Tap("_goToTownBtn");
  world.Frame();
  ASSERT_EQ(world.ActiveSceneName(), TOWN_SCENE);
  EXPECT_EQ(Balance(), 350);
  Tap("_buyBtn");
  Tap("_buyBtn");  // 100 + 200
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(RoomLevel::Value, 2);
  Tap("_roomCloseBtn");
  world.Frame();
  ASSERT_EQ(world.ActiveSceneName(), GAME_SCENE);
  Run(0.5);

  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(TotalCoin::Value, 50);
  EXPECT_EQ(RoomLevel::Value, 2);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(Loop().levelText->text, "Level 2");
  EXPECT_EQ(RemoteConfigDataStore::Instance(), config);
  EXPECT_EQ(InterfaceAdapter::Singleton.Get(), adapter);
  EXPECT_EQ(TownShopCalculator::Singleton.Get(), calculator);
  EXPECT_EQ(world.FindObjectsOfType<TownShopCalculator>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<RewardIntegrator>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<TotalCoinObserver>().size(), 1u);
  // The level goes on as before: a win pays once more.
  Run(1.0);
  Game().Win(0.1f);
  ASSERT_TRUE(RunUntil([&] { return ClearedLevel::Value == 2; }));
  Run(1.5);
  EXPECT_EQ(Balance(), 100);
}

// A finger made of injected pointer events, as the autoplay player gives.
class InjectedFinger final : public AutoplayFinger {
 public:
  explicit InjectedFinger(eng::Input& input) : input_(input) {}
  // Sends the release owed by a Tap from the frame before. Call it before the bot's step in each
  // frame, or the finger stays down.
  void BeforeFrame() {
    if (upPending_) Up(at_);
    upPending_ = false;
  }
  void Down(eng::Vec2 p) override { Send(eng::PointerAction::Down, p, true); }
  // Keeps the current down state, so a move without a press does not count as touching.
  void Move(eng::Vec2 p) override { Send(eng::PointerAction::Move, p, down_); }
  void Up(eng::Vec2 p) override { Send(eng::PointerAction::Up, p, false); }
  // Presses now and leaves the release to the next BeforeFrame, so that press and release fall in
  // different frames.
  void Tap(eng::Vec2 p) override {
    Down(p);
    upPending_ = true;
  }
  bool IsDown() const override { return down_; }

 private:
  // Remembers the last position as well, which is where a pending release is sent.
  void Send(eng::PointerAction a, eng::Vec2 p, bool down) {
    input_.Inject(0, a, p);
    at_ = p;
    down_ = down;
  }
  eng::Input& input_;
  eng::Vec2 at_{0.0f};
  bool down_ = false;
  bool upPending_ = false;
};

TEST_F(TownFixture, TheBotBuysWhileAffordableThenLeaves) {
  TotalCoin::Value = 999;  // 100 + 200 + 300 bought, 399 left: the 400 one is not affordable
  StartTown();
  ASSERT_TRUE(AutoplayRegistry::Has(TOWN_SCENE));
  auto bot = AutoplayRegistry::Create(TOWN_SCENE);
  InjectedFinger finger(world.System<eng::Input>());
  // The limit of 600 frames ends the test if the bot never leaves. Within a frame the order is
  // owed release, bot's decision, then the world's frame that handles both.
  for (int i = 0; i < 600 && world.ActiveSceneName() == TOWN_SCENE; ++i) {
    finger.BeforeFrame();
    bot->Step(world, finger);
    world.Frame();
  }
  EXPECT_EQ(world.ActiveSceneName(), GAME_SCENE);
  // Level 4 here would mean the bot had taken the free offer after its coins ran short.
  EXPECT_EQ(RoomLevel::Value, 3);
  EXPECT_EQ(TotalCoin::Value, 399);
  EXPECT_EQ(AdNetworkStandIn::Get().CardShowing(), false);  // no item taken for an ad
}

}  // namespace
}  // namespace mischief::testing
