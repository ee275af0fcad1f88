#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/automation/UiDump.h"
#include "game/core/LoopManager.h"
#include "game/core/ProgressValues.h"
#include "game/core/StageCatalogue.h"
#include "game/core/StoredInt.h"
#include "game/minigames/KindList.h"
#include "game/minigames/throw/RegisterThrow.h"
#include "game/minigames/throw/ThrowGameManager.h"
#include "game/minigames/throw/ThrowStageManager.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/toolkit/SidewaysDrag.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::throwprank {
namespace {

using eng::Vec2;
using eng::Vec3;
using State = ThrowGameManager::State;

class ThrowGame : public mischief::testing::KindFixture<ThrowStageManager> {
 protected:
  ThrowGame() : KindFixture(&RegisterThrow) {}

  // Where swipes start: the middle of the play field, clear of the menu and the HUD.
  static Vec2 Field() { return Vec2(270.0f, 600.0f); }
  // Window pixels of a swipe given in reference units with y up.
  static Vec2 Pixels(Vec2 reference) {
    return Vec2(SidewaysDrag::PixelDx(reference.x), -SidewaysDrag::PixelDx(reference.y));
  }
  // A press, moves by `reference` (y up) and, unless held, the release.
  void Swipe(Vec2 reference, bool release = true) {
    finger.Down(Field());
    Frame();
    finger.Move(Field() + Pixels(reference));
    Frame();
    if (!release) return;
    finger.Up(Field() + Pixels(reference));
    Frame();
  }
  // Runs until the insect in hand has landed and been judged.
  void UntilJudged(int lifeBefore) {
    ASSERT_TRUE(
        RunUntil([&] { return Game().Life < lifeBefore || Game().mode != State::game; }, 5.0));
  }
  // Plays the opening: the 2 s before the game judges throws.
  void UntilAiming() {
    StartPlaying();
    ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 3.0));
  }
  // Stops the victim's walk and stands it at world x.
  void HoldVictimAt(float x) {
    ThrowTarget& v = *Game().target;
    v.StopAllCoroutines();
    Vec3 p = v.transform().position();
    p.x = x;
    v.transform().SetPosition(p);
  }
  int UsedIcons() {
    int n = 0;
    for (const auto& l : Game().lifes) n += l && l->Used();
    return n;
  }
};

TEST_F(ThrowGame, OnlyTheChosenVictimWalksAndTheHandHoldsTheFirstInsectWithItsDotsFromTheStart) {
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    StartWith({ThrowDataSet{{STAGE_PATHS[index]}, index}});
    ThrowGameManager& g = Game();
    ASSERT_EQ(g.targets.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(g.targets[i]->gameObject().activeSelf(), int(i) == index);
    ASSERT_EQ(g.throwItems.size(), 3u);
    EXPECT_EQ(g.bug.Get(), g.throwItems[0].Get());
    EXPECT_TRUE(g.throwItems[0]->gameObject().activeSelf());
    EXPECT_FALSE(g.throwItems[1]->gameObject().activeSelf());
    // The preview runs before any menu choice, over the 30 dots made at the start.
    EXPECT_EQ(g.bugTrail->dummySphereList.size(), 30u);
    EXPECT_EQ(g.bugTrail->throwObj.Get(), &g.bug->gameObject());
    EXPECT_EQ(g.mode, State::start);
    EXPECT_EQ(g.Life, 3);
    EXPECT_TRUE(g.tutorialCanvas->activeSelf());
    // The scenery sits under the stage, with its ground.
    ASSERT_NE(g.transform().Find(std::string(STAGE_PATHS[index]).substr(13)), nullptr);
    RunFor(2.0);
    EXPECT_EQ(Game().mode, State::game);
  }
}

TEST_F(ThrowGame, ASwipeOfAHundredUpAndFiftyRightAimsAtHalfFourAndTheTemplatesForwardSpeed) {
  StartWith();
  StartPlaying();
  Swipe(Vec2(50.0f, 100.0f), false);
  const Vec3 v0 = Game().bugTrail->v0;
  EXPECT_NEAR(v0.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v0.y, 4.0f, 1e-4f);
  EXPECT_NEAR(v0.z, 5.0f, 1e-4f);
  // The preview follows: its dots lie along t x v0 plus half the gravity times t squared.
  const ThrowTrail& trail = *Game().bugTrail;
  const Vec3 start = trail.dummyObjParent->position();
  const float t = 0.05f * 4.0f;
  const Vec3 expect = start + Vec3(t * 0.5f, t * 4.0f - 9.81f * t * t / 2.0f, t * 5.0f);
  EXPECT_NEAR(glm::length(trail.DotPosition(3) - expect), 0.0f, 0.02f);
}

TEST_F(ThrowGame, ThreeShortFlicksLoseOneIconAtATimeFromTheRightInTheUiDump) {
  StartWith();
  UntilAiming();
  auto shownNoLife = [this] {
    world.System<eng::UiSystem>().UpdateLayout();
    std::vector<double> xs;
    for (const auto& e : UiDumpElements(eng::DumpUiTree(world)))
      if (e["name"] == "NoLife") xs.push_back(e["x"].get<double>());
    return xs;
  };
  EXPECT_TRUE(shownNoLife().empty());
  double lastX = 1e9;
  for (int throwN = 1; throwN <= 3; ++throwN) {
    SCOPED_TRACE(throwN);
    Swipe(Vec2(0.0f, 20.0f));
    UntilJudged(4 - throwN);
    EXPECT_EQ(Game().Life, 3 - throwN);
    const std::vector<double> xs = shownNoLife();
    ASSERT_EQ(xs.size(), size_t(throwN));
    // The new one is left of the ones before.
    double newest = 1e9;
    for (double x : xs) newest = std::min(newest, x);
    EXPECT_LT(newest, lastX);
    lastX = newest;
    if (throwN < 3) {
      EXPECT_EQ(Game().mode, State::game);
      EXPECT_TRUE(Game().duringThrow);
      // A fresh insect of the same kind in the hand, its body the one the hand throws.
      ASSERT_TRUE(Game().bug);
      EXPECT_FALSE(Game().bug->thrown);
      EXPECT_EQ(Game().bugTrail->rigid.Get(),
                Game().bug->gameObject().GetComponent<eng::Rigidbody>());
      EXPECT_TRUE(Game().bugTrail->rigid->isKinematic());
    }
  }
  EXPECT_EQ(Game().mode, State::gameOver);
  const double over = StateAt("GameOver");
  ASSERT_GE(over, 0.0);
  RunFor(1.0);
  EXPECT_NEAR(TimeOf("fail_shown"), over + 0.5, 0.05);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_EQ(StateAt("Win"), -1.0);
}

TEST_F(ThrowGame, ReleasedOnGreenItHitsTheVictimPanicsTheInsectReachesTheFaceAndTheClearFollows) {
  StartWith();
  UntilAiming();
  HoldVictimAt(0.3f);
  ThrowTrail& trail = *Game().bugTrail;
  finger.Down(Field());
  Frame();
  float dy = 0.0f;
  // Sweep up until the arc turns green: the dots' colour follows, and the target mark shows.
  while (!trail.OnTarget() && dy < 600.0f) {
    dy += 5.0f;
    finger.Move(Field() + Pixels(Vec2(0.0f, dy)));
    Frame();
  }
  ASSERT_TRUE(trail.OnTarget());
  auto colour = [&] {
    return trail.dummySphereList[0]
        ->GetComponentInChildren<eng::MeshRenderer>()
        ->material()
        .color();
  };
  EXPECT_EQ(colour(), eng::Color(0, 1, 0, 1));
  EXPECT_TRUE(trail.rightViewTarget->activeSelf());
  EXPECT_FALSE(trail.rightView->activeSelf());
  // Back down off the victim: white again.
  finger.Move(Field());
  Frame();
  EXPECT_FALSE(trail.OnTarget());
  EXPECT_EQ(colour(), eng::Color(1, 1, 1, 1));
  finger.Move(Field() + Pixels(Vec2(0.0f, dy)));
  Frame();
  ASSERT_TRUE(trail.OnTarget());
  finger.Up(Field() + Pixels(Vec2(0.0f, dy)));
  Frame();
  EXPECT_TRUE(Game().bGameClear);
  EXPECT_TRUE(Game().bug->stickTarget);
  EXPECT_FALSE(trail.bThrowView);
  EXPECT_FALSE(trail.dummySphereList[0]->activeSelf());
  EXPECT_EQ(int(StoredInt(StoreId::Save, "ClearedThrowTutorial", -1)), 1);
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::gameClear; }, 3.0));
  const double hit = world.clock.Time();
  EXPECT_FALSE(Game().target->Walking());
  EXPECT_EQ(Game().Life, 3);
  const double win = StateAt("Win");
  ASSERT_GE(win, 0.0);
  // The insect climbs onto the face and holds on there.
  ASSERT_TRUE(RunUntil([this] { return Game().bug->OnFace(); }, 4.0));
  EXPECT_EQ(Game().bug->transform().parent(), Game().target->faceTrans.Get());
  EXPECT_NEAR(hit, win, 0.02);
  RunFor(win + 3.2 - world.clock.Time());
  // Shown 1.5 s after the hit, confetti 0.5 s later, the clear screen 1 s after that.
  EXPECT_NEAR(TimeOf("clear_shown"), win + 3.0, 0.05);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("fail_shown"), 0);
}

TEST_F(ThrowGame, ThreeLivesStandOneStepApartAroundTheIconsPlaceAndAreUsedRightToLeft) {
  StartWith();
  StartPlaying();
  const auto& lifes = Game().lifes;
  ASSERT_EQ(lifes.size(), 3u);
  // A step is the icon's 120 wide plus the 100 of space between icons.
  const float x0 = lifes[0]->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x;
  const float x1 = lifes[1]->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x;
  const float x2 = lifes[2]->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x;
  EXPECT_FLOAT_EQ(x0, 220.0f);
  EXPECT_FLOAT_EQ(x1, 0.0f);
  EXPECT_FLOAT_EQ(x2, -220.0f);
  for (const auto& l : lifes) EXPECT_FALSE(l->Used());
}

TEST_F(ThrowGame, AnInsectInTheHandThatMeetsTheVictimIsNotJudged) {
  StartWith();
  UntilAiming();
  // The victim walks right through the hand: nothing is thrown, nothing is decided.
  ThrowTarget& v = *Game().target;
  v.StopAllCoroutines();
  v.transform().SetPosition(Game().bug->transform().position() - Vec3(0.0f, 0.8f, 0.0f));
  RunFor(1.0);
  EXPECT_FALSE(Game().bug->Stick);
  EXPECT_EQ(Game().mode, State::game);
  EXPECT_EQ(Game().Life, 3);
  EXPECT_EQ(StateAt("Win"), -1.0);
}

TEST_F(ThrowGame, AThrowReleasedOnWhiteIsAMissEvenWhenItMeetsTheVictim) {
  StartWith();
  UntilAiming();
  HoldVictimAt(3.0f);  // well off the straight throw
  Swipe(Vec2(0.0f, 160.0f));
  EXPECT_FALSE(Game().bGameClear);
  ThrowBug& thrown = *Game().bug;
  EXPECT_TRUE(thrown.thrown);
  EXPECT_FALSE(thrown.stickTarget);
  // Then the victim steps into the flight.
  ThrowTarget& v = *Game().target;
  Frame();
  Vec3 p = thrown.transform().position();
  v.transform().SetPosition(Vec3(p.x, 0.0f, p.z + 0.4f));
  UntilJudged(3);
  EXPECT_TRUE(thrown.Stick);
  EXPECT_EQ(Game().Life, 2);
  EXPECT_EQ(StateAt("Win"), -1.0);
  EXPECT_FALSE(v.anim->GetBool("Panic"));
}

TEST_F(ThrowGame, AnInsectThatFallsOutOfTheWorldCountsAsLanded) {
  StartWith();
  UntilAiming();
  Swipe(Vec2(0.0f, 40.0f));
  ThrowBug& thrown = *Game().bug;
  // Past the edge of the ground: below -2 it is a miss, not a wait for ever.
  thrown.transform().SetPosition(Vec3(0.0f, -2.5f, 3.0f));
  UntilJudged(3);
  EXPECT_TRUE(thrown.Stick);
  EXPECT_EQ(Game().Life, 2);
}

TEST_F(ThrowGame, AThrowBeforeTheGameIsJudgedOnceTheGameStarts) {
  StartWith();
  StartPlaying();
  ASSERT_EQ(Game().mode, State::start);
  Swipe(Vec2(0.0f, 20.0f));
  ASSERT_TRUE(RunUntil([this] { return Game().bug->Stick; }, 2.0));
  EXPECT_EQ(Game().mode, State::start);
  EXPECT_EQ(Game().Life, 3);
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 3.0));
  Frame();
  EXPECT_EQ(Game().Life, 2);
}

TEST_F(ThrowGame, TheVictimFacesEachWalkPointFromWhereItStands) {
  StartWith();
  ThrowTarget& v = *Game().target;
  EXPECT_TRUE(v.anim->GetBool("IdleWalk"));
  // A leg of 2 s to the first point (-1.8, 0, 5.4), then a turn of 0.3 s toward the second.
  RunUntil(2.0 + 0.3 + 0.1);  // from the stage's creation
  const Vec3 f = v.transform().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-3f);
  EXPECT_NEAR(f.z, 0.0f, 1e-3f);
  EXPECT_NEAR(v.transform().position().x, -1.8f, 0.2f);  // just off on the way back
}

TEST_F(ThrowGame, ChoosingAnotherInsectPutsItInTheHand) {
  StartWith();
  StartPlaying();
  ThrowGameManager& g = Game();
  g.gameUI->OnItemSelected.OnNext(eng::Ref<SelectableElement>(g.throwItems[1].Get()));
  EXPECT_EQ(g.bug.Get(), g.throwItems[1].Get());
  EXPECT_FALSE(g.throwItems[0]->gameObject().activeSelf());
  EXPECT_TRUE(g.throwItems[1]->gameObject().activeSelf());
  EXPECT_EQ(g.bugTrail->throwObj.Get(), &g.throwItems[1]->gameObject());
  // The dots are not made again.
  EXPECT_EQ(g.bugTrail->dummySphereList.size(), 30u);
}

TEST_F(ThrowGame, AVictimLevelWithTheHandIsThrownAtTheAimNotDividedByZero) {
  StartWith();
  StartPlaying();
  ThrowTrail& trail = *Game().bugTrail;
  ThrowBug& bug = *Game().bug;
  trail.beforeHitTarget = true;
  trail.v0 = Vec3(0.5f, 4.0f, 5.0f);
  EXPECT_TRUE(trail.Throw(bug.transform().position() + Vec3(1.0f, 0.0f, 0.0f)));
  const Vec3 v = bug.gameObject().GetComponent<eng::Rigidbody>()->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_NEAR(glm::length(v - Vec3(0.5f, 4.0f, 5.0f)), 0.0f, 1e-4f);
  EXPECT_TRUE(bug.stickTarget);
}

class ThrowBonus : public ThrowGame {
 protected:
  void StartBonus(int entries = 1) {
    StartWith(entries, [](RemoteConfigDataStore& c) { c.BonusStageON.Value = true; });
  }
  void StartWith(int count, const Configure& configure) {
    KindFixture::StartWith(std::vector<StageData>(size_t(count), Entry()), configure);
  }
};

TEST_F(ThrowBonus, TheOfferComesFirstAndHoldsTheGameBack) {
  StartBonus();
  ThrowGameManager& g = Game();
  EXPECT_TRUE(g._bonusCanvas->activeSelf());
  EXPECT_FALSE(g.gameCanvas->activeSelf());
  EXPECT_FALSE(g.gameUI->buttonRoot->activeSelf());
  EXPECT_FALSE(LoopManager::Singleton->_SkipBtn->activeSelf());
  EXPECT_FALSE(g.duringThrow);
  EXPECT_FALSE(g.tutorialCanvas->activeSelf());
  RunFor(3.0);
  EXPECT_EQ(Game().mode, State::start);
  // A swipe behind the offer throws nothing.
  Swipe(Vec2(0.0f, 100.0f));
  EXPECT_FALSE(Game().bug->thrown);
}

TEST_F(ThrowBonus, WatchingTheVideoStartsTheGameWithItsMenu) {
  StartBonus();
  RunFor(1.0);
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(Game()._bonusAdBtn->gameObject());
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 20.0));
  ThrowGameManager& g = Game();
  EXPECT_FALSE(g._bonusCanvas->activeSelf());
  EXPECT_TRUE(g.gameCanvas->activeSelf());
  EXPECT_TRUE(g.gameUI->buttonRoot->activeSelf());
  EXPECT_TRUE(g.duringThrow);
  EXPECT_TRUE(g.tutorialCanvas->activeSelf());
  EXPECT_TRUE(LoopManager::Singleton->_SkipBtn->activeSelf());
}

TEST_F(ThrowBonus, DecliningSkipsTheLevelAndCountsIt) {
  StartBonus(2);
  RunFor(1.0);
  const int before = ClearedLevel::Value;
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(Game()._bonusNoTnxBtn->gameObject());
  RunFor(0.5);
  EXPECT_EQ(int(ClearedLevel::Value), before + 1);
  EXPECT_EQ(Count("skipped"), 1);
  EXPECT_EQ(Count("level_start"), 2);
}

TEST(ThrowCatalogue, AnUnknownSceneryOrVictimStopsTheLoadAndTheShippedSixUseThemAll) {
  struct Case {
    ThrowDataSet set;
    const char* field;
  };
  for (const Case& c :
       {Case{{{"Throw/Stages/Moon"}, 0}, "dataSet.stage"}, Case{{{""}, 1}, "dataSet.stage"},
        Case{{{STAGE_PATHS[1]}, 3}, "dataSet.TargetIndex"},
        Case{{{STAGE_PATHS[2]}, -1}, "dataSet.TargetIndex"}}) {
    try {
      c.set.Check(Where{"catalogue.json", 4, "dataSet"});
      ADD_FAILURE() << c.field << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field);
      EXPECT_EQ(e.entry, 4);
    }
  }
  RegisterAllKinds();
  const StageCatalogue cat =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<int> victims;
  std::set<std::string> sceneries;
  int n = 0;
  for (const StageData& s : cat.stages) {
    if (s._type != StageType::Throw) continue;
    ++n;
    const auto& d = s.DataSet<ThrowDataSet>();
    victims.insert(d.TargetIndex);
    sceneries.insert(d.stage.path);
  }
  EXPECT_EQ(n, 6);
  EXPECT_EQ(victims.size(), 3u);
  EXPECT_EQ(sceneries.size(), 3u);
}

}  // namespace
}  // namespace mischief::throwprank
