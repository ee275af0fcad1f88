/*
 * Plays the washing game by handing particle hits straight to its manager and checks progress,
 * phase changes and the result. The phase number doesn't run in order: 2 is soap, 1 the pause
 * after it, 3 water and 0 the end. Soap hits add progress and bubbles, and rinsing is then
 * measured against maxBubble, the number of bubbles made. A call to CheckIfEnoughProgress() stands
 * for the finger letting go, which is when a share of 70 % is enough to move on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/washing/RegisterWashing.h"
#include "game/minigames/washing/SoapBubble.h"
#include "game/minigames/washing/WashingStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::washing {
namespace {

TEST(WashingData, AnUnknownTargetIsRefusedAndTheCatalogueWashesEach) {
  WashingDataSet d;
  const json j = {{"target", "Cat"}};
  try {
    ReadRecord(&j, d, Where{"catalogue.json", 3, "dataSet"});
    ADD_FAILURE() << "Cat accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field, "dataSet.target");
  }
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::vector<std::string> seen;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::Washing) seen.push_back(s.DataSet<WashingDataSet>().target);
  for (const char* name : TARGET_NAMES)
    EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
}

class WashingTest : public mischief::testing::KindFixture<WashingStageManager> {
 protected:
  WashingTest() : KindFixture(&RegisterWashing) {}

  void Begin(const std::string& target = "Dog") {
    StartWith(std::vector<WashingDataSet>{{target}});
    StartPlaying();
  }
  WashingGameManager& G() { return Game(); }
  // Finds the target's collider by its tag among the body's direct children. SoapOn() uses the
  // result unchecked, so the body must have such a child.
  eng::GameObject* TargetCollider() {
    for (eng::Transform* t : G().target->body->children())
      if (t->gameObject().CompareTag("Target")) return &t->gameObject();
    return nullptr;
  }
  // `n` drops of soap landing on the target in one frame.
  std::vector<eng::ParticleHit> SoapOn(int n) {
    // All hits name the same object, so one call adds a single step of progress however large n
    // is, but up to n bubbles.
    std::vector<eng::ParticleHit> hits(static_cast<size_t>(n));
    for (auto& h : hits) {
      h.object = TargetCollider();
      h.point = h.object->transform().position();
    }
    return hits;
  }
  // Gives at most n hits, each on a different bubble, and fewer when not enough are left.
  std::vector<eng::ParticleHit> WaterOn(int n) {
    std::vector<eng::ParticleHit> hits;
    for (SoapBubble* b : world.FindObjectsOfType<SoapBubble>()) {
      if (static_cast<int>(hits.size()) == n) break;
      // A rinsed bubble can still be in the world until the frame ends. Skipping it lets two calls
      // in one frame, such as 35 and then 34, add up to 69 different bubbles.
      if (b->rinsed) continue;
      eng::ParticleHit h;
      h.object = &b->gameObject();
      hits.push_back(h);
    }
    return hits;
  }
  // Soap frames of one drop each, then the finger lets go.
  void SoapFrames(int frames) {
    for (int i = 0; i < frames; ++i) G().OnSoapHits(SoapOn(1));
  }
  // Needs at least 88 frames, or the release falls short of 70 %. The default of 100 gives 80 %
  // soap and 100 bubbles, so each bubble rinsed is 1 %. The 1.05 s outlasts the pause before the
  // water.
  void ToWater(int frames = 100) {
    SoapFrames(frames);
    G().CheckIfEnoughProgress();
    ASSERT_EQ(G().phase, 1);
    RunFor(1.05);
    ASSERT_EQ(G().phase, 3);
  }
};

TEST_F(WashingTest, AReleaseFromSeventyPercentOfSoapMovesOnAndNotBefore) {
  Begin();
  EXPECT_EQ(G().Phase(), "SOAP");
  // Each frame adds 0.008: 87 frames make 0.696 and the 88th makes 0.704.
  SoapFrames(87);
  G().CheckIfEnoughProgress();
  EXPECT_EQ(G().phase, 2) << "69.6 %";
  SoapFrames(1);
  G().CheckIfEnoughProgress();
  EXPECT_EQ(G().phase, 1) << "70.4 %";
  EXPECT_EQ(G().maxBubble, 88);
}

TEST_F(WashingTest, SprayingOnToOneHundredPercentMovesOnWithoutARelease) {
  Begin();
  // 124 frames make 0.992, and the 125th reaches 1.
  SoapFrames(124);
  EXPECT_EQ(G().phase, 2);
  SoapFrames(1);
  EXPECT_EQ(G().phase, 1);
}

TEST_F(WashingTest, HitsCountOncePerObjectAFrameAndBubblesStopAtTheCap) {
  Begin();
  G().OnSoapHits(SoapOn(5));
  EXPECT_FLOAT_EQ(G().soapProgress, 0.008f);
  EXPECT_EQ(G().BubbleCount(), 5);
  // The progress is 0.8 % here and the text drops the fraction.
  EXPECT_EQ(G().gameUI->progressText->text, "0%");
  // 5 + 400 would be 405, so the cap of 300 cuts in, while progress still gains its one step.
  G().OnSoapHits(SoapOn(400));
  EXPECT_EQ(G().BubbleCount(), 300);
  EXPECT_FLOAT_EQ(G().soapProgress, 0.016f);
  Frame();
  EXPECT_EQ(static_cast<int>(world.FindObjectsOfType<SoapBubble>().size()), 300);
}

TEST_F(WashingTest, SoapStillFlyingAfterTheSwitchAddsNothing) {
  Begin();
  ToWater();
  const int max = G().maxBubble;
  G().OnSoapHits(SoapOn(3));
  EXPECT_EQ(G().phase, 3);
  EXPECT_EQ(G().maxBubble, max);
  EXPECT_EQ(G().BubbleCount(), max);
  EXPECT_EQ(G().Phase(), "WATER");
  EXPECT_EQ(G().gameUI->phaseName->text, "WATER");
}

TEST_F(WashingTest, RinsingFadesTheDirtAndAReleaseAtSeventyPercentWinsOnce) {
  Begin();
  ToWater(100);
  G().OnWaterHits(WaterOn(35));
  EXPECT_FLOAT_EQ(G().RinsedShare(), 0.35f);
  EXPECT_FLOAT_EQ(G().target->TopAlpha(), 0.5f);  // 1 - 0.35 / 0.7
  G().OnWaterHits(WaterOn(34));
  G().CheckIfEnoughProgress();
  EXPECT_EQ(G().phase, 3) << "69 % rinsed";
  G().OnWaterHits(WaterOn(1));
  Frame();
  G().CheckIfEnoughProgress();
  EXPECT_EQ(G().phase, 0);
  EXPECT_EQ(G().gameState(), GameState::Win);
  EXPECT_FLOAT_EQ(G().target->TopAlpha(), 0.0f);
  // Water still in the air after everything was rinsed: no second end.
  G().OnWaterHits(WaterOn(5));
  G().ClearOneBubble();
  G().SetBubbleCount(0);
  RunFor(2.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  // A second end would add a third state event.
  EXPECT_EQ(Count("state"), 2);  // Playing, Win
}

TEST_F(WashingTest, RinsingTheLastBubbleWinsWithTheFingerDown) {
  Begin();
  // 88 is the fewest that gets past the soap; rinsing all of them wins with no release call.
  ToWater(88);
  G().OnWaterHits(WaterOn(88));
  EXPECT_EQ(G().phase, 0);
  EXPECT_EQ(G().gameState(), GameState::Win);
  RunFor(1.45);
  EXPECT_EQ(Count("clear_shown"), 0);
  RunFor(0.2);
  EXPECT_EQ(Count("clear_shown"), 1);
}

TEST_F(WashingTest, WithNoBubbleMadeTheWaterPhaseIsOverAsItBegins) {
  Begin();
  // Adds progress without any hit, so no bubble exists. The rinsed share would then be 0 / 0 and
  // has to read as 1, or the water phase could never end.
  for (int i = 0; i < 125; ++i) G().AddSoapProgress();
  EXPECT_EQ(G().phase, 1);
  EXPECT_EQ(G().maxBubble, 0);
  EXPECT_FLOAT_EQ(G().RinsedShare(), 1.0f);
  RunFor(1.05);
  EXPECT_EQ(G().gameState(), GameState::Win);
}

TEST_F(WashingTest, TheWashingMotionStopsHalfASecondAfterTheLastHit) {
  Begin();
  G().OnSoapHits(SoapOn(1));
  EXPECT_TRUE(G().target->Washing());
  RunFor(0.45);
  EXPECT_TRUE(G().target->Washing());
  RunFor(0.1);
  EXPECT_FALSE(G().target->Washing());
}

TEST_F(WashingTest, TheStandTurnsTwentyFiveDegreesASecondWhileWashing) {
  Begin();
  const float y0 = G().rotateRoot->localEulerAngles().y;
  RunFor(1.0);
  float turned = G().rotateRoot->localEulerAngles().y - y0;
  // Angles wrap at 360: a turn from 350 to 15 gives -335, and adding 360 restores 25.
  if (turned < 0.0f) turned += 360.0f;
  EXPECT_NEAR(turned, 25.0f, 1.0f);
}

}  // namespace
}  // namespace mischief::washing
