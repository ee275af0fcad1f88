#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "DigHoleFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/dighole/DigHoleItems.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::dighole::testing {
namespace {

using Phase = DigHoleGameManager::GamePhase;

class DigHolePut : public DigHoleFixture {
 protected:
  void StartPut(const std::function<void(RemoteConfigDataStore&)>& configure = {},
                std::vector<std::string> items = {}) {
    DigHoleDataSet d;
    for (auto& p : items) d.prankItems.push_back({p});
    StartWith({d}, configure);
    DigThrough();
    SettleButtons();
  }
  eng::GameObject& Button(size_t i) { return Ui().selectableElementList.at(i)->gameObject(); }
  // Holds the finger where the item waits (over the hole) until `drops` copies fell.
  void HoldForDrops(int drops) {
    TouchAt(eng::Vec3(0));
    while (Game().numberOfPutItem < drops && Since() < 40) Frame();
    Lift();
    Frame();
  }
};

TEST_F(DigHolePut, ItemsHeldOverTheHoleDropEveryHalfSecondAndNextShowsAfterTheThird) {
  StartPut();
  DigHoleGameManager& g = Game();
  ASSERT_EQ(Ui().selectableElementList.size(), DigHoleItems::AllPaths().size());
  EXPECT_EQ(Button(0).name, "ItemButton/WaterBalloon");  // the UI dump tells the items apart
  EXPECT_FALSE(Ui().nextBtn->gameObject().activeSelf());
  TapUi(Button(0));
  eng::GameObject* held = Dragger().target.Get();
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(Button(0).GetComponent<ButtonElement>()->checkImage->gameObject().activeSelf());
  EXPECT_TRUE(Dragger().hand->activeSelf());
  // The item waits at the hole until the finger takes it: the button keeps the selection.
  RunFor(1.2);
  EXPECT_EQ(g.numberOfPutItem, 0);

  TouchAt(eng::Vec3(0));
  std::vector<double> dropTimes;
  int last = 0;
  while (g.numberOfPutItem < 3 && Since() < 40) {
    Frame();
    if (g.numberOfPutItem != last) {
      last = g.numberOfPutItem;
      dropTimes.push_back(world.clock.Time());
      EXPECT_EQ(Ui().nextBtn->gameObject().activeSelf(), last > 2) << last;
    }
  }
  ASSERT_EQ(dropTimes.size(), 3u);
  EXPECT_NEAR(dropTimes[2] - dropTimes[1], Dragger().coolDown, 0.04);
  EXPECT_NEAR(dropTimes[1] - dropTimes[0], Dragger().coolDown, 0.04);
  EXPECT_EQ(g.releasedItems.size(), 3u);
  for (const auto& t : g.releasedItems) EXPECT_EQ(t->parent(), &Dragger().transform());
  EXPECT_EQ(Dragger().target.Get(), held);  // the held item stays the one in hand
  // Released, nothing more drops.
  Lift();
  RunFor(1.5);
  EXPECT_EQ(g.numberOfPutItem, 3);
  // The copies fell into the hole.
  for (const auto& t : g.releasedItems) EXPECT_LT(t->position().y, -0.3f);
}

TEST_F(DigHolePut, DraggingAwayFromTheHoleDropsNothing) {
  StartPut();
  DigHoleGameManager& g = Game();
  TapUi(Button(1));
  TouchAt(eng::Vec3(0));
  Frame();
  // Two units to the side the item is beyond twice the radius from the centre.
  for (int i = 1; i <= 20; ++i) {
    TouchAt(eng::Vec3(0.1f * static_cast<float>(i), 0, 0));
    Frame();
  }
  const float off = std::hypot(Dragger().target->transform().position().x - g.HoleCentre().x,
                               Dragger().target->transform().position().z - g.HoleCentre().z);
  EXPECT_GT(off, 2.0f * g.digRadius);
  const int before = g.numberOfPutItem;
  RunFor(1.6);
  EXPECT_EQ(g.numberOfPutItem, before);
}

TEST_F(DigHolePut, ChoosingAnotherItemReplacesTheHeldOneAndKeepsTheDrops) {
  StartPut();
  DigHoleGameManager& g = Game();
  TapUi(Button(0));
  HoldForDrops(2);
  eng::Ref<eng::GameObject> first = Dragger().target;
  TapUi(Button(1));
  Frame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(Dragger().target);
  EXPECT_EQ(g.releasedItems.size(), 2u);
  for (const auto& t : g.releasedItems) EXPECT_TRUE(t);
  EXPECT_FALSE(Button(0).GetComponent<ButtonElement>()->checkImage->gameObject().activeSelf());
  EXPECT_TRUE(Button(1).GetComponent<ButtonElement>()->checkImage->gameObject().activeSelf());
  HoldForDrops(3);
  EXPECT_TRUE(Ui().nextBtn->gameObject().activeSelf());
}

// The drop test measures the held item in world x/z against the hole's world x/z, so a stage
// whose root (the items' parent) is away from the world origin still drops into its hole.
TEST_F(DigHolePut, DropsWorkWithTheStageAwayFromTheOrigin) {
  StartWith();
  Game().transform().SetPosition(eng::Vec3(6.0f, 0.5f, -4.0f));
  DigThrough();
  SettleButtons();
  TapUi(Button(0));
  HoldForDrops(3);
  EXPECT_EQ(Game().numberOfPutItem, 3);
}

TEST_F(DigHolePut, CopiesLeftAboveTheGroundAreClearedWhenBuryingStarts) {
  StartPut();
  DigHoleGameManager& g = Game();
  TapUi(Button(0));
  HoldForDrops(3);
  RunFor(1.0);
  // One drop is lifted out and parked on the lawn, as if it had missed the hole.
  eng::Transform& missed = *g.releasedItems[0];
  missed.SetPosition(eng::Vec3(3.0f, 0.3f, 3.0f));
  // Another rests just above the line that counts as fallen in (y -0.15): cleared too.
  eng::Transform& shallow = *g.releasedItems[1];
  shallow.SetPosition(eng::Vec3(shallow.position().x, -0.1f, shallow.position().z));
  if (auto* rb = shallow.gameObject().GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
  eng::Transform& deep = *g.releasedItems[2];
  deep.SetPosition(eng::Vec3(deep.position().x, -0.2f, deep.position().z));
  if (auto* rb = deep.gameObject().GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
  ASSERT_TRUE(Ui().nextBtn->gameObject().activeSelf());
  TapUi(Ui().nextBtn->gameObject());
  Frame();
  EXPECT_EQ(g.numberOfPutItem, 3);  // it still counted toward Next
  EXPECT_EQ(g.releasedItems.size(), 1u);
  EXPECT_EQ(g.dragger->transform().children().size(), 1u);
}

struct RewardCase {
  bool rewardOn;
  bool lastIsFree;
};
// Test output names the case, not its bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << "MinigameReward " << (c.rewardOn ? "on" : "off");
}
class DigHoleRewardFlag : public DigHolePut, public ::testing::WithParamInterface<RewardCase> {};

// Only the last item can cost a video, and only while MinigameReward is on.
TEST_P(DigHoleRewardFlag, OnlyTheLastItemIsPaid) {
  const RewardCase c = GetParam();
  StartPut([&](RemoteConfigDataStore& rc) { rc.MinigameReward.Value = c.rewardOn; });
  const auto& list = Ui().selectableElementList;
  ASSERT_GE(list.size(), 2u);
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    EXPECT_TRUE(list[i]->_adTapped);
    EXPECT_FALSE(list[i]->adMark->activeSelf());
  }
  EXPECT_EQ(list.back()->_adTapped, c.lastIsFree);
  EXPECT_EQ(list.back()->adMark->activeSelf(), !c.lastIsFree);
  if (c.lastIsFree) {
    TapUi(list.back()->gameObject());
    EXPECT_TRUE(Dragger().target);
  }
}
INSTANTIATE_TEST_SUITE_P(Flag, DigHoleRewardFlag,
                         ::testing::Values(RewardCase{true, false}, RewardCase{false, true}));

TEST_F(DigHolePut, ThePaidItemComesAfterAWatchedVideoAndIsFreeAfterwards) {
  StartPut();
  ButtonElement& paid = *Ui().selectableElementList.back();
  TapUi(paid.gameObject());
  EXPECT_FALSE(Dragger().target);  // nothing before the reward
  auto& network = world.System<AdNetworkStandIn>();
  int frames = 0;
  while (!Dragger().target && frames++ < 3000) Frame();
  ASSERT_TRUE(Dragger().target);
  EXPECT_FALSE(network.CardShowing());
  EXPECT_TRUE(paid._adTapped);
  EXPECT_FALSE(paid.adMark->activeSelf());
  EXPECT_TRUE(paid.checkImage->gameObject().activeSelf());
  EXPECT_EQ(Dragger().target->name, "Firecracker");
  // Later taps take it at once.
  TapUi(Ui().selectableElementList[0]->gameObject());
  TapUi(paid.gameObject());
  EXPECT_EQ(Dragger().target->name, "Firecracker");
}

TEST_F(DigHolePut, AVideoClosedEarlyLeavesThePaidItemUnchosen) {
  AdStandInSettings skip = FastAds();
  skip.viewer = AdViewer::Skip;
  StartWith();
  world.System<AdNetworkStandIn>().SetSettings(skip);
  DigThrough();
  SettleButtons();
  ButtonElement& paid = *Ui().selectableElementList.back();
  TapUi(paid.gameObject());
  auto& network = world.System<AdNetworkStandIn>();
  int frames = 0;
  while (!network.CardShowing() && frames++ < 600) Frame();
  while (network.CardShowing() && frames++ < 3000) Frame();
  RunFor(1.0);
  EXPECT_FALSE(Dragger().target);
  EXPECT_FALSE(paid._adTapped);
  EXPECT_TRUE(paid.adMark->activeSelf());
  // A free item can still be taken.
  TapUi(Ui().selectableElementList[0]->gameObject());
  EXPECT_TRUE(Dragger().target);
}

TEST_F(DigHolePut, TheStageItemListReplacesTheDefaultsAndAnEmptyBarIsSafe) {
  StartPut({}, {DigHoleItems::FROG, "DigHole/Items/NoSuchThing", DigHoleItems::WATER_BALLOON});
  ASSERT_EQ(Ui().selectableElementList.size(), 2u);
  EXPECT_EQ(Game().prankItems.size(), 2u);
  // The last of the stage's list is the paid one.
  EXPECT_FALSE(Ui().selectableElementList[1]->_adTapped);
  // An empty bar builds no button and indexes nothing.
  Ui().SetButton({});
  EXPECT_TRUE(Ui().selectableElementList.empty());
  EXPECT_TRUE(Ui().buttonRoot->transform().children().empty());
}

TEST_F(DigHolePut, TheOptionalStepInterstitialComesBeforeTheBar) {
  StartWith({DigHoleDataSet{}}, [](RemoteConfigDataStore& rc) {
    rc.ActiveDigHoleStepInterstitial.Value = true;
    rc.InterstitialFirstShow.Value = 0;
    rc.InterstitialInterval.Value = 0;
  });
  RunToDig();
  // Digging ends by the timer at the first touch after 5 s.
  RunFor(5.1);
  TouchAt(eng::Vec3(0));
  Frame();
  Lift();
  DigHoleGameManager& g = Game();
  ASSERT_EQ(g.gamephase, Phase::Put);
  auto& network = world.System<AdNetworkStandIn>();
  int frames = 0;
  while (g.gameState() == GameState::Playing && frames++ < 3000) {
    EXPECT_FALSE(Ui().buttonRoot->activeSelf());
    Frame();
  }
  EXPECT_EQ(g.gameState(), GameState::Transition);
  EXPECT_TRUE(Ui().buttonRoot->activeSelf());
  EXPECT_FALSE(network.CardShowing());
}

}  // namespace
}  // namespace mischief::dighole::testing
