/*
 * Runs the game scene from LoopFixture and checks what the base game manager does by itself:
 * replacing the previous instance, applying its lighting, opening into play after a delay and
 * ending a level. The tests start the scene first, since they work on what it sets up, and use Run
 * to let game time pass a delay. The last two cover a screen's retry button and the stream on
 * which a phase announces its end.
 */
#include <gtest/gtest.h>

#include "../loop/LoopFixture.h"
#include "engine/render/RenderSettings.h"
#include "game/core/AbstractGamePhase.h"
#include "game/core/GameScreenUI.h"
#include "game/core/UiKit.h"

namespace mischief::testing {
namespace {

// A manager with the base's defaults that does nothing by itself.
class QuietManager final : public BaseGameManager {
 public:
  using BaseGameManager::ClearCanvasShow;
};

TEST_F(LoopFixture, TheNewestManagerWinsAndTheOldOneIsGoneAtOnce) {
  StartGameScene();
  eng::Ref<BaseGameManager> first(BaseGameManager::Instance());
  ASSERT_TRUE(first);
  auto& second = eng::GameObject::Create("Second").AddComponent<QuietManager>();
  EXPECT_FALSE(first) << "destroyed at once, not at the end of the frame";
  EXPECT_EQ(BaseGameManager::Instance(), &second);
}

TEST_F(LoopFixture, AManagerWithoutCustomLightingLeavesTheSceneLightingAlone) {
  StartGameScene();
  const eng::Color sky(0.1f, 0.2f, 0.3f, 1.0f);
  eng::RenderSettings::ambientSkyColor = sky;
  eng::RenderSettings::fog = true;
  {
    eng::World::DeferAwake defer(world);  // fields are set before the creation step
    auto& quiet = eng::GameObject::Create("Quiet").AddComponent<QuietManager>();
    quiet.isCustomLighting = false;
  }
  EXPECT_EQ(eng::RenderSettings::ambientSkyColor, sky);
  EXPECT_TRUE(eng::RenderSettings::fog);

  // Here isCustomLighting keeps its default, so creating the manager is enough to overwrite the
  // sky colour and switch fog off.
  eng::GameObject::Create("Lit").AddComponent<QuietManager>();
  EXPECT_EQ(eng::RenderSettings::ambientSkyColor, eng::Color(0.88f, 0.88f, 0.88f, 0.88f));
  EXPECT_FALSE(eng::RenderSettings::fog);
}

TEST_F(LoopFixture, TheBaseOpeningKeepsInputOffForTheFirstSecond) {
  StartGameScene();
  Run(0.9);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  // Brings the total to 1.05 s, just past the one-second opening that 0.9 s had not reached.
  Run(0.15);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
}

TEST_F(LoopFixture, AManagersOwnClearScreenTakesTheStandAlonePath) {
  StartGameScene();
  Run(1.1);
  eng::GameObject& own = UiKit::CreateCanvas("OwnClear", 50);
  own.SetActive(false);
  Game().clearCanvas = &own;
  Game().Win(1.0f);
  Run(1.1);
  EXPECT_TRUE(own.activeSelf());
  EXPECT_EQ(Count("clear_shown"), 0) << "the level loop is not told";

  Game().OnClickNextScene();
  Run(0.1);
  // The stand-alone path counts the clear in SavedClearedLevel, while the level loop's
  // ClearedLevel stays at 0.
  EXPECT_EQ(SavedClearedLevel::Value, 1);
  EXPECT_EQ(ClearedLevel::Value, 0);
  EXPECT_EQ(Loop().levelText->text, "Level 1") << "the reloaded scene replays the stored level";
}

TEST_F(LoopFixture, GameScreenButtonsRestartTheRunningMiniGame) {
  StartGameScene();
  Run(1.1);
  // Taken as a baseline, because the count already includes the manager of the running level; a
  // retry shows as a rise above it.
  const int created = ProbeGameManager::created;
  eng::GameObject& canvas = UiKit::CreateCanvas("Screen", 40);
  {
    eng::World::DeferAwake defer(world);
    auto& screen = canvas.AddComponent<GameScreenUI>();
    screen._retryButton = &UiKit::CreateButton("_retryButton", canvas, "Retry", UiKit::BUTTON_GREEN);
  }
  world.Find("_retryButton")->GetComponent<eng::Button>()->Press();
  Run(0.1);
  EXPECT_GT(ProbeGameManager::created, created);
  EXPECT_EQ(Loop().levelText->text, "Level 1");
}

// The overrides only set a field each, so whatever the test sees published comes from the base
// class's End.
class CountingPhase final : public AbstractGamePhase {
 public:
  void Init(BaseGameManager&) override { isInit = true; }
  void Execute() override { progress = 1.0f; }
};

TEST_F(LoopFixture, AnEndedPhaseIsPublished) {
  StartGameScene();
  auto& phase = eng::GameObject::Create("Phase").AddComponent<CountingPhase>();
  std::vector<AbstractGamePhase*> ended;
  AbstractGamePhase::EndPhase()
      .Subscribe([&](AbstractGamePhase* p) { ended.push_back(p); })
      .AddTo(Loop());
  phase.Init(Game());
  phase.Execute();
  phase.End();
  // A single entry also shows that neither Init nor Execute publishes the phase.
  EXPECT_EQ(ended, (std::vector<AbstractGamePhase*>{&phase}));
}

}  // namespace
}  // namespace mischief::testing
