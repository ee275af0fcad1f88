/*
 * Builds a belt manager in a bare world, outside its stage, and checks how it matches anchors,
 * buckles and colours. Make() fills the manager's lists and runs one frame, in which the straps
 * are built; the tests then read _Belts and connectables by index, strap i belonging to buckle i.
 * Log lines are captured by the fixture, so a test can also read why nothing was built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/minigames/tietobed/BeltManager.h"
#include "game/minigames/tietobed/TieToBedTemplate.h"
#include "game/toolkit/MyExtension.h"

namespace mischief::tietobed {
namespace {

using eng::Color;
using eng::Vec3;

// A belt manager on its own, with the kind's strap and buckle templates and points of our own.
class BeltManagerTest : public ::testing::Test {
 protected:
  BeltManagerTest() {
    // The sink writes into this fixture's own log, so the destructor has to put the previous sink
    // back before that vector is gone.
    previousSink_ = eng::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
    ThreadSafeRandom::Seed(5);
  }
  ~BeltManagerTest() override { eng::SetLogSink(previousSink_); }

  BeltManager& Make(int lefts, int rights, std::vector<Color> colours) {
    auto& m = eng::GameObject::Create("BeltManager").AddComponent<BeltManager>();
    m.colors = std::move(colours);
    m.beltPrefab = BeltTemplate();
    m.connectPointPrefab = BuckleTemplate();
    // Points on a side lie 0.5 apart along z, so no two share a position and a test can tell by
    // position alone which anchor a strap took.
    for (int i = 0; i < lefts; ++i) {
      auto& p = eng::GameObject::Create("Left");
      p.transform().SetPosition(Vec3(-0.6f, 0.9f, 0.5f * float(i)));
      m.lefts.emplace_back(&p.transform());
    }
    for (int i = 0; i < rights; ++i) {
      auto& p = eng::GameObject::Create("Right");
      p.transform().SetPosition(Vec3(0.6f, 0.9f, 0.5f * float(i)));
      m.rights.emplace_back(&p.transform());
    }
    world.Frame();  // it builds when it starts
    return m;
  }
  static Color StrapColour(const BeltView& b) {
    return b.bellWhip->gameObject().GetComponent<eng::MeshRenderer>()->material().color();
  }
  static Color PadColour(const Connectable& c) {
    return c.gameObject().GetComponentInChildren<eng::MeshRenderer>()->material(1).color();
  }

  eng::World world;
  std::vector<std::string> log;

 private:
  eng::LogSink previousSink_;
};

const Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, GREEN{0, 1, 0, 1};

TEST_F(BeltManagerTest, ThreeAnchorsAndTwoBucklePointsMakeTwoStraps) {
  BeltManager& m = Make(3, 2, {RED, BLUE, GREEN});
  // The smaller of the two counts decides: 3 anchors and 2 buckle points give 2 straps.
  EXPECT_EQ(m.min, 2);
  ASSERT_EQ(m._Belts.size(), 2u);
  ASSERT_EQ(m.connectables.size(), 2u);
  // Each strap starts at one of the first two shuffled anchors; the third stays empty.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(m._Belts[i]->startPoint->position(), m.lefts[i]->position());
    EXPECT_EQ(m.connectables[i]->transform().position(), m.rights[i]->position());
  }
  for (const auto& b : m._Belts) EXPECT_NE(b->startPoint->position(), m.lefts[2]->position());
}

TEST_F(BeltManagerTest, ColoursAreUsedInTurnAndEachStrapMatchesItsOwnBuckle) {
  // Reseeding before each build varies the shuffle, so the matching of colours can't pass by one
  // lucky order.
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    ThreadSafeRandom::Seed(seed);
    BeltManager& m = Make(3, 3, {RED, BLUE});
    ASSERT_EQ(m._Belts.size(), 3u);
    const Color expected[] = {RED, BLUE, RED};  // the third strap takes the first colour again
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(StrapColour(*m._Belts[i]), expected[i]);
      const Connectable* own = m._Belts[i]->endPoint->preSelectedTarget.Get();
      ASSERT_EQ(own, m.connectables[i].Get());
      EXPECT_EQ(PadColour(*own), expected[i]);
    }
    // The world outlives the pass, so this pass's manager is removed before the next one is built.
    eng::Destroy(m.gameObject());
  }
}

TEST_F(BeltManagerTest, NoColoursMakeNoStrapAndSaySoByField) {
  BeltManager& m = Make(3, 3, {});
  EXPECT_FALSE(m.Built());
  EXPECT_TRUE(m._Belts.empty());
  EXPECT_TRUE(m.connectables.empty());
  // With no buckles at all, "every buckle is connected" would hold trivially; it has to count as
  // not connected, or an empty stage would be won.
  EXPECT_FALSE(m.IsAllConnected());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("field colors is empty"), std::string::npos) << log.back();
}

TEST_F(BeltManagerTest, AllConnectedNeedsEveryBuckle) {
  BeltManager& m = Make(2, 2, {RED});
  ASSERT_EQ(m.connectables.size(), 2u);
  EXPECT_FALSE(m.IsAllConnected());
  // Connects the buckle directly, with no drag, so only the manager's count is under test.
  m.connectables[0]->SetConnectedDraggable(m._Belts[0]->endPoint.Get());
  EXPECT_FALSE(m.IsAllConnected());
  m.connectables[1]->SetConnectedDraggable(m._Belts[1]->endPoint.Get());
  EXPECT_TRUE(m.IsAllConnected());
}

}  // namespace
}  // namespace mischief::tietobed
