/*
 * Follows the search stage from its data to its result: which entries load, how things are found
 * under the glass, how a second character is swapped in after a video, and whether a bot can
 * finish each listed character. The fixture starts a stage from resource paths and plays it with a
 * simulated finger, aimed at screen points worked out through the game's camera. The search is set
 * up in the first frame after the start, so tests let time pass after StartHunt() before they read
 * items, buttons or the count of things left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/treasurehunt/RegisterTreasureHunt.h"
#include "game/minigames/treasurehunt/TreasureHuntAutoplay.h"
#include "game/minigames/treasurehunt/TreasureHuntStageManager.h"
#include "game/minigames/treasurehunt/TreasureHuntTargets.h"
#include "game/minigames/treasurehunt/TreasureHuntTemplate.h"
#include "game/minigames/treasurehunt/TreasureItems.h"
#include "game/services/AdNetworkStandIn.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::treasurehunt {
namespace {

namespace T = TreasureHuntTargets;

// A character with one thing hidden right behind the glass where it rests.
constexpr const char* UNDER_GLASS = "TreasureHunt/Targets/UnderTheGlass";
// Registers the character under a resource path like the real ones, so StartHunt() can load it by
// name. It hides a single thing, so finding that one wins the stage.
void RegisterUnderGlass() {
  eng::Resources::Register(UNDER_GLASS, []() -> eng::GameObject& {
    Character ch = CharacterBuilder().Build("UnderTheGlass");
    auto& t = ch.root->AddComponent<TreasureHuntTarget>();
    // On the line from the camera through the glass's rest, 0.3 behind the glass.
    const eng::Vec3 dir = glm::normalize(GLASS_REST - CAM_POS);
    // dir has length 1, so dividing by -dir.z stretches the step until it covers 0.3 in depth, not
    // 0.3 along the line. With dir.z = -0.6 the step is 0.5 long and z changes by -0.3. This needs
    // dir.z to be negative, that is, a camera looking toward -z.
    const eng::Vec3 at = GLASS_REST + dir * (0.3f / -dir.z);
    t.items.emplace_back(
        &HideTreasure(Treasure::Duck, ch.root->transform(), at, eng::Vec3(0), T::TreasureLayer()));
    return *ch.root;
  });
}

TEST(TreasureHuntData, EntriesNamingNoCharacterOrTheSameTwiceAreRefused) {
  RegisterAllKinds();
  struct Case {
    const char* json;
    const char* field;
  };
  // An empty field means the entry must load; otherwise it is the field the error must name. When
  // both characters are the same, the rewarded one is blamed.
  const Case cases[] = {
      {R"({})", ""},
      {R"({"target": "TreasureHunt/Targets/Chef", "rewardedTarget": "TreasureHunt/Targets/Kid"})",
       ""},
      {R"({"target": "TreasureHunt/Targets/Nobody"})", "dataSet.target"},
      {R"({"rewardedTarget": "Nobody"})", "dataSet.rewardedTarget"},
      {R"({"target": "TreasureHunt/Targets/Kid", "rewardedTarget": "TreasureHunt/Targets/Kid"})",
       "dataSet.rewardedTarget"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    TreasureHuntDataSet d;
    const json j = json::parse(c.json);
    if (!*c.field) {
      EXPECT_NO_THROW(ReadRecord(&j, d, Where{"c.json", 1, "dataSet"}));
      continue;
    }
    try {
      ReadRecord(&j, d, Where{"c.json", 1, "dataSet"});
      // Reached only when the bad entry was read without an error.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field);
    }
  }
  const StageCatalogue cat =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int entries = 0;
  for (const StageData& s : cat.stages) entries += s.Type() == StageType::TreasureHunt;
  EXPECT_GE(entries, 3);
}

class TreasureHuntTest : public mischief::testing::KindFixture<TreasureHuntStageManager> {
 protected:
  TreasureHuntTest() : KindFixture(&RegisterTreasureHunt) { RegisterUnderGlass(); }

  // An empty string leaves that field at the data's own default, which gives the Tourist and no
  // rewarded character.
  void StartHunt(const std::string& target = "", const std::string& rewarded = "") {
    TreasureHuntDataSet d;
    if (!target.empty()) d.target = AssetRef{target};
    if (!rewarded.empty()) d.rewardedTarget = AssetRef{rewarded};
    StartWith(std::vector<TreasureHuntDataSet>{d});
  }
  TreasureHuntGameUI& Ui() { return *Game().GameUI; }
  const eng::Camera& Cam() { return *Game().cam; }
  eng::Vec2 Glass() { return ScreenOf(Cam(), Game().loupe->transform().position()); }
  // Presses on the glass and moves it over `item` in `steps` frames; the finger stays down.
  void GlassTo(const TreasureItem& item, int steps = 10) {
    // Both ends are worked out before the press, since the glass moves with the finger afterwards.
    // The last step has i equal to steps, so the finger ends exactly on the item; with 10 steps,
    // step 3 is 30 % of the way.
    const eng::Vec2 from = Glass(), to = ScreenOf(Cam(), item.transform().position());
    finger.Down(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      finger.Move(from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
  }
  // Asks for activity in the whole hierarchy, so a button under a hidden parent counts as not
  // shown.
  bool RewardShown() { return Ui().rewaredButton->gameObject().activeInHierarchy(); }
};

TEST_F(TreasureHuntTest, TheSearchStartsAFrameInWithTheTouristsThingsFaintInTheBar) {
  StartHunt();
  Frame();
  TreasureHuntGameManager& g = Game();
  EXPECT_TRUE(g.IsPlaying());
  EXPECT_EQ(g.Phase(), "Search");
  EXPECT_EQ(g.selectedTarget->gameObject().name, "Tourist");
  ASSERT_EQ(g.itemLeft, 3);
  ASSERT_EQ(Ui().selectableElementList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const ButtonElement& b = *Ui().selectableElementList[i];
    // Item i and button i must belong together, as finding an item lights up the button it is
    // linked to.
    EXPECT_EQ(g.items[i]->theBtn.Get(), &b);
    EXPECT_FLOAT_EQ(b.thumnail->color.a, 0.3f);
    EXPECT_FLOAT_EQ(b.thumnail->transform().localScale().x, 0.5f);
    EXPECT_FALSE(b.checkImage->gameObject().activeSelf());
  }
  EXPECT_FALSE(RewardShown());  // no rewarded character in this entry, ever
  // Waits in case the button would pop up late.
  RunFor(2.0);
  EXPECT_FALSE(RewardShown());
}

TEST_F(TreasureHuntTest, AThingUnderTheGlassIsFoundOnceLightsUpItsButtonAndGoes) {
  StartHunt(T::CHEF);
  Frame();
  TreasureHuntGameManager& g = Game();
  ASSERT_EQ(g.itemLeft, 4);
  // Held as a Ref because the item is destroyed during the test; the Ref then turns false, as the
  // last two checks need.
  eng::Ref<TreasureItem> first = g.items[0];
  GlassTo(*first);
  ASSERT_TRUE(first->isDetected);
  const double foundAt = Since();
  EXPECT_EQ(g.itemLeft, 3);
  // One second is less than the 1.5 s the found thing stays, so its button can still be reached
  // through it below.
  RunFor(1.0);  // held over it: still counted once
  EXPECT_EQ(g.itemLeft, 3);
  EXPECT_FLOAT_EQ(first->theBtn->thumnail->color.a, 1.0f);
  EXPECT_TRUE(first->theBtn->checkImage->gameObject().activeSelf());
  const eng::Animator& anim = *g.selectedTarget->anim;
  // The animator may still be blending into the state, in which case Sad is the next state and not
  // yet the current one.
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Sad") || anim.GetNextStateInfo().IsName("Sad"));
  // Gone 1.5 s after it was found; the next can be found meanwhile.
  finger.Up(Glass());
  Frame();
  // Lifting, pressing and eight moves take about ten frames, which after the second already waited
  // still ends before the 1.45 s check.
  GlassTo(*g.items[1], 8);
  EXPECT_TRUE(g.items[1]->isDetected);
  // The two checks enclose the 1.5 s from both sides with 0.05 s to spare, so a removal that comes
  // early fails as well as one that comes late.
  RunUntil(foundAt + 1.45);
  EXPECT_TRUE(first);
  RunUntil(foundAt + 1.55);
  EXPECT_FALSE(first);
}

// The glass once looked for things from the first frame, before the bar was linked: a thing
// under the glass at rest was found unheard and the stage could never be won.
TEST_F(TreasureHuntTest, AThingUnderTheRestingGlassIsFoundOnlyOnceTheSearchIsSetUpAndCounts) {
  StartHunt(UNDER_GLASS);
  TreasureHuntGameManager& g = Game();
  // No finger touches the screen here; the win has to come from the glass at rest alone.
  ASSERT_TRUE(RunUntil([&] { return g.gameState() == GameState::Win; }, 2.0));
  EXPECT_EQ(g.itemLeft, 0);
  EXPECT_TRUE(g.items[0]->theBtn->checkImage->gameObject().activeSelf());
  // Runs half a second past the expected report, so a second report in that time would show in the
  // count.
  RunFor(2.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 2.0, 0.05);  // confetti at 1 s, report at 2
}

TEST_F(TreasureHuntTest, AVideoSwapsInTheOtherCharacterUntilTheGlassFirstMoves) {
  StartHunt(T::GRANNY, T::KID);
  Frame();
  TreasureHuntGameManager& g = Game();
  EXPECT_EQ(g.selectedTarget.Get(), g.target.Get());
  EXPECT_FALSE(g.rewardedTarget->gameObject().activeSelf());
  ASSERT_TRUE(RewardShown());
  // Lets the button finish popping up before it is tapped.
  RunFor(ButtonElement::POP_SECONDS);
  TapUi(Ui().rewaredButton->gameObject());
  // The long limit leaves room for the whole video to play before the swap.
  ASSERT_TRUE(RunUntil([&] { return g.selectedTarget.Get() == g.rewardedTarget.Get(); }, 60.0));
  EXPECT_FALSE(g.target->gameObject().activeSelf());
  EXPECT_TRUE(g.rewardedTarget->gameObject().activeSelf());
  EXPECT_FALSE(RewardShown());
  EXPECT_TRUE(g.IsPlaying());
  EXPECT_EQ(g.itemLeft, 3);
  ASSERT_EQ(Ui().selectableElementList.size(), 3u);
  // The swap makes new buttons, so the new character's items must be linked to those and not to
  // the removed ones.
  EXPECT_EQ(g.items[0]->theBtn.Get(), Ui().selectableElementList[0].Get());
  EXPECT_EQ(Ui().buttonRoot->transform().children().size(), 3u);  // the old bar is gone
}

TEST_F(TreasureHuntTest, AfterTheFirstMoveOfTheGlassTheOtherCharacterIsOutOfReach) {
  StartHunt(T::GRANNY, T::KID);
  Frame();
  ASSERT_TRUE(RewardShown());
  const eng::Vec2 g0 = Glass();
  Drag(g0, g0 + eng::Vec2(-30.0f, 0.0f), 3);
  EXPECT_FALSE(RewardShown());
  Ui().ShowRewarded();  // even if it were tapped now
  TapUi(Ui().rewaredButton->gameObject());
  RunFor(1.0);
  EXPECT_FALSE(world.System<AdNetworkStandIn>().CardShowing());
  EXPECT_EQ(Game().selectedTarget.Get(), Game().target.Get());
}

TEST_F(TreasureHuntTest, TheEyesFollowTheGlass) {
  StartHunt();
  Frame();
  const TreasureHuntTarget& t = *Game().selectedTarget;
  const eng::Vec3 eyes = t.eyes->EyePoint();
  // The glass to the character's right (+x, the screen's left) and then its left.
  Game().loupe->transform().SetPosition(eyes + eng::Vec3(0.5f, 0.0f, 0.45f));
  Frame();
  // The opposite shape has to be exactly zero, or the two would pull the eyes against each other.
  EXPECT_GT(t.faceMesh->GetBlendShapeWeight(t.eyes->lookRightId), 50.0f);
  EXPECT_FLOAT_EQ(t.faceMesh->GetBlendShapeWeight(t.eyes->lookLeftId), 0.0f);
  // This position is also 0.3 above the eyes, so the upward look is checked together with the left
  // one, against a lower bound.
  Game().loupe->transform().SetPosition(eyes + eng::Vec3(-0.5f, 0.3f, 0.45f));
  Frame();
  EXPECT_GT(t.faceMesh->GetBlendShapeWeight(t.eyes->lookLeftId), 50.0f);
  EXPECT_GT(t.faceMesh->GetBlendShapeWeight(t.eyes->lookUpId), 20.0f);
  EXPECT_FLOAT_EQ(t.faceMesh->GetBlendShapeWeight(t.eyes->lookRightId), 0.0f);
}

class TreasureHuntCharacters : public TreasureHuntTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(TreasureHuntCharacters, TheBotFindsEverythingOnEachCharacter) {
  StartHunt(GetParam());
  TreasureHuntAutoplay bot;
  // The condition does two jobs: it moves the bot one step each time it is evaluated, then tells
  // whether the stage is won. The bot acts through the same finger as the other tests, and has 30
  // s.
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Game().gameState() == GameState::Win;
      },
      30.0));
  EXPECT_EQ(Game().itemLeft, 0);
}
INSTANTIATE_TEST_SUITE_P(Each, TreasureHuntCharacters,
                         ::testing::Values(T::TOURIST, T::GRANNY, T::CHEF, T::KID),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the path is cut after its last slash:
                           // TreasureHunt/Targets/Chef becomes Chef.
                           const std::string p = info.param;
                           return p.substr(p.rfind('/') + 1);
                         });

}  // namespace
}  // namespace mischief::treasurehunt
