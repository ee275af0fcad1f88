/*
 * Builds the game and town scenes object by object and registers them, with the loader scene,
 * under their names. BuildGameScene first makes the services, camera, light and effects, then a
 * stage manager filled from the catalogue, then the loop manager and its canvases. The canvas
 * builders store what they make in the loop manager's fields, and their buttons call back into it.
 * The order matters: the in-game canvas reads loop.stageManager, and the clear canvas needs the
 * coin counter of the static canvas.
 */
#include "engine/fx/ParticlePresets.h"
#include "engine/render/Light.h"
#include "engine/scene/Camera.h"
#include "game/core/CoinAnimator.h"
#include "game/core/EffectManager.h"
#include "game/core/FailurePanelManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHint.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoopManager.h"
#include "game/core/RankManager.h"
#include "game/core/ResultScreenViews.h"
#include "game/core/SceneServices.h"
#include "game/core/Scenes.h"
#include "game/core/SettingsPanel.h"
#include "game/core/StageManager.h"
#include "game/core/ThemeMaterials.h"
#include "game/core/TotalCoinObserver.h"
#include "game/core/TotalCoinText.h"
#include "game/core/UiKit.h"
#include "game/toolkit/DragHandler.h"

namespace mischief {
namespace {

using eng::Vec2;

struct CoinCounter {
  eng::GameObject& icon;  // where flying coins land
  eng::Text& amount;      // the balance, which runs up as they land
};

// The coin counter at the top right: a gold coin and the balance.
CoinCounter BuildCoinCounter(eng::GameObject& canvas) {
  // In the panel's 300 units the coin takes 14..86 and the amount 86..276, so the two meet without
  // overlapping.
  eng::Image& panel = UiKit::CreatePanel("CoinCounter", canvas, UiKit::PANEL_DARK, 45);
  UiKit::Place(panel.gameObject(), Vec2(1, 1), Vec2(-30, -40), Vec2(300, 100), Vec2(1, 1));
  eng::Image& coin = UiKit::CreatePanel("CoinIcon", panel.gameObject(), UiKit::GOLD, 36);
  UiKit::Place(coin.gameObject(), Vec2(0, 0.5f), Vec2(14, 0), Vec2(72, 72), Vec2(0, 0.5f));
  eng::Text& amount = UiKit::CreateText("_amountText", panel.gameObject(), "0", 60);
  UiKit::Place(amount.gameObject(), Vec2(1, 0.5f), Vec2(-24, 0), Vec2(190, 90), Vec2(1, 0.5f));
  amount.hAlign = eng::HAlign::Right;
  amount.wrap = false;
  // The balance stays on one line and shrinks when it outgrows its 190 units.
  amount.bestFit = true;
  auto& text = panel.gameObject().AddComponent<TotalCoinText>();
  text._amountText = &amount;
  return {coin.gameObject(), amount};
}

// The top of the screen in two rows, each element in a lane of its own so nothing overlaps on
// any screen (the canvases are never narrower than 1080 reference units):
//   row 1 (30..150 from the top): settings gear | town button | "Level N" | coin counter
//   row 2 (170..290): mission line | skip button
void BuildInGameCanvas(LoopManager& loop) {
  // Order 5 puts this above the touch area (-10) and below the clear and fail canvases (20) and
  // the coin counter's canvas (30).
  eng::GameObject& canvas = UiKit::CreateCanvas("inGameCanvas", 5);
  loop.inGameCanvas = &canvas;
  eng::Text& level = UiKit::CreateText("levelText", canvas, "Level 1", 80);
  // On a canvas 1080 units wide the label spans 380..700, between the town button's end at 365 and
  // the coin counter's start at 750.
  UiKit::Place(level.gameObject(), Vec2(0.5f, 1), Vec2(0, -30), Vec2(320, 120), Vec2(0.5f, 1));
  level.wrap = false;
  level.bestFit = true;
  loop.levelText = &level;

  eng::Button& skip = UiKit::CreateButton("_SkipBtn", canvas, "Skip", UiKit::BUTTON_ORANGE);
  UiKit::Place(skip.gameObject(), Vec2(1, 1), Vec2(-30, -170), Vec2(250, 120), Vec2(1, 1));
  UiKit::AddRewardMark(skip);
  eng::Ref<LoopManager> self(&loop);
  // The handler captures a Ref by value and tests it, so a click that comes after the manager is
  // gone does nothing; the life token ties the listener to the manager as well.
  skip.onClick.AddListener(
      [self] {
        if (self) self->OnClickSkipScene();
      },
      loop.LifeToken());
  loop._SkipBtn = &skip.gameObject();

  eng::Button& town = UiKit::CreateButton("_goToTownBtn", canvas, "Town", UiKit::BUTTON_BLUE);
  UiKit::Place(town.gameObject(), Vec2(0, 1), Vec2(165, -30), Vec2(200, 120), Vec2(0, 1));
  town.onClick.AddListener(
      [self] {
        if (self) self->OnClickGoToTown();
      },
      loop.LifeToken());
  loop._goToTownBtn = &town.gameObject();
  SettingsPanel::Create(canvas, Vec2(30, -30));

  // Beside the skip button (which spans x 800..1050), so a long line never runs under it and
  // stays above the play field; long lines shrink to fit.
  eng::Text& mission = UiKit::CreateText("_missionTextUI", canvas, "", 64);
  // Ends at x 780, which leaves a gap of 20 before the skip button on the narrowest canvas.
  UiKit::Place(mission.gameObject(), Vec2(0, 1), Vec2(30, -170), Vec2(750, 120), Vec2(0, 1));
  mission.wrap = false;
  mission.bestFit = true;
  mission.hAlign = eng::HAlign::Left;

  // Row 3: the hint of the moment, across the screen.
  eng::Text& hint = UiKit::CreateText("_hintText", canvas, "", 56, UiKit::GOLD);
  // Covers 300..400 from the top, just below row 2, which ends at 290.
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 1), Vec2(0, -300), Vec2(1020, 100), Vec2(0.5f, 1));
  hint.wrap = false;
  hint.bestFit = true;
  canvas.AddComponent<GameHint>().text = &hint;
  // With no stage manager the mission text is still built, but nothing is linked to it.
  if (loop.stageManager) {
    eng::Ref<eng::Text> missionRef(&mission);
    loop.stageManager->_missionTextUIGroup = &mission.gameObject();
    // The callback is kept after this function returns, so it captures a Ref to the text by value.
    loop.stageManager->_missionTextUI = [missionRef](const std::string& line) {
      if (missionRef) missionRef->text = line;
    };
  }
}

void BuildClearCanvas(LoopManager& loop, const CoinCounter& counter) {
  // Order 20 keeps the coin counter, on order 30, above the dim panel, so the place where coins
  // land stays bright.
  eng::GameObject& canvas = UiKit::CreateCanvas("clearCanvas", 20);
  loop.clearCanvas = &canvas;
  eng::Image& dim = UiKit::CreatePanel("ClearDim", canvas, eng::Color(0, 0, 0, 0.35f), 0);
  dim.gameObject().GetComponent<eng::RectTransform>()->FillScreen();

  eng::Text& title = UiKit::CreateText("ClearTitle", canvas, "Level Cleared!", 110, UiKit::GOLD);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 0.72f), Vec2(0), Vec2(1040, 200));

  // The reward, in every mode: its coins fly to the counter. The collect button shows only when
  // the player collects by hand (hidden while levels advance by themselves).
  eng::GameObject& reward = eng::CreateUiObject("ClearReward", canvas);
  UiKit::Place(reward, Vec2(0.5f, 0.45f), Vec2(0), Vec2(700, 420));
  eng::Image& coin = UiKit::CreatePanel("ClearCoinIcon", reward, UiKit::GOLD, 60);
  UiKit::Place(coin.gameObject(), Vec2(0.5f, 1), Vec2(-120, -70), Vec2(120, 120));
  eng::Text& amount = UiKit::CreateText("clearCoinText", reward, "+50", 110);
  UiKit::Place(amount.gameObject(), Vec2(0.5f, 1), Vec2(80, -70), Vec2(300, 140));
  loop.clearCoinText = &amount;
  eng::Ref<LoopManager> self(&loop);
  eng::Button& collect =
      UiKit::CreateButton("_clearCoinBtn", reward, "Collect", UiKit::BUTTON_GREEN);
  UiKit::Place(collect.gameObject(), Vec2(0.5f, 0), Vec2(0, 40), Vec2(560, 170), Vec2(0.5f, 0));
  collect.onClick.AddListener(
      [self] {
        if (self) self->OnClickNextScene();
      },
      loop.LifeToken());
  loop._clearCoinBtn = &collect;
  loop._disabledObjectsOnAuto.push_back(&collect.gameObject());

  eng::GameObject& animatorObject = eng::CreateUiObject("_coinAnimator", canvas);
  animatorObject.GetComponent<eng::RectTransform>()->Stretch();
  auto& animator = animatorObject.AddComponent<CoinAnimator>();
  eng::Image& from = UiKit::CreatePanel("CoinFrom", canvas, UiKit::GOLD, 30);
  // With centred pivots this is the spot of ClearCoinIcon: 420 / 2 - 70 = 140 above the reward's
  // middle and 120 to its left, so the coins seem to leave the icon.
  UiKit::Place(from.gameObject(), Vec2(0.5f, 0.45f), Vec2(-120, 140), Vec2(64, 64));
  // A picture only: it must not take a tap meant for something under it.
  from.raycastTarget = false;
  animator.From = &from.gameObject();
  animator.Target = &counter.icon;
  // The counter the coins fly to runs up as they land; the balance set after the last one shows
  // the same number.
  animator.CoinCountText = &counter.amount;
  loop._coinAnimator = &animator;

  // Created in the world and not under the canvas, so deactivating clearCanvas does not switch it
  // off.
  eng::GameObject& effect = eng::GameObject::Create("_clearEff");
  effect.transform().SetPosition(eng::Vec3(0, 4, 0));
  auto& particles = eng::AddParticlePreset(effect, eng::ParticlePreset::Confetti, false);
  loop._clearEff = &particles;

  // The rank view is built on this canvas, so it is shown and hidden along with it.
  loop._rankManager = &BuildRankView(canvas);
  // Switched off last, once the loop manager's fields point at the parts.
  canvas.SetActive(false);
}

void BuildFailerCanvas(LoopManager& loop) {
  eng::GameObject& canvas = UiKit::CreateCanvas("failerCanvas", 20);
  loop.failerCanvas = &canvas;
  eng::Image& dim = UiKit::CreatePanel("FailDim", canvas, eng::Color(0, 0, 0, 0.45f), 0);
  dim.gameObject().GetComponent<eng::RectTransform>()->FillScreen();

  eng::Ref<LoopManager> self(&loop);
  // The panels get the loop manager's actions as four callbacks, each testing its Ref before the
  // call, together with the manager's life token as their owner.
  FailureChoices choices;
  choices.retry = [self] {
    if (self) self->OnClickRetryScene();
  };
  choices.retryWithAd = [self] {
    if (self) self->OnClickRetryWithAdScene();
  };
  choices.skip = [self] {
    if (self) self->OnClickSkipScene();
  };
  choices.noThanks = [self] {
    if (self) self->OnClickNoTnx();
  };
  choices.owner = loop.LifeToken();
  loop._failurePanelManager = &BuildFailurePanels(canvas, choices);
  canvas.SetActive(false);
}

}  // namespace

// Expects GameContent to be loaded and the kinds registered beforehand: both are read here, while
// the scene is being built.
void BuildGameScene(eng::World&) {
  SceneServices::AddSurviving();
  SceneServices::AddPerScene();
  eng::GameObject& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition(eng::Vec3(0, 6, -9));
  cameraObject.transform().SetRotation(eng::Euler(28, 0, 0));
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.backgroundColor = eng::Color(0.55f, 0.78f, 0.95f, 1.0f);
  eng::GameObject& sun = eng::GameObject::Create("Directional Light");
  sun.transform().SetRotation(eng::Euler(50, -30, 0));
  sun.AddComponent<eng::Light>();

  eng::GameObject& coins = eng::GameObject::Create("TotalCoinObserver");
  coins.AddComponent<TotalCoinObserver>();

  eng::GameObject& effects = eng::GameObject::Create("EffectManager");
  auto& effectManager = effects.AddComponent<EffectManager>();
  // One emitter on each side, 2.5 from the middle, both parented to the EffectManager object.
  for (float x : {-2.5f, 2.5f}) {
    eng::GameObject& confetti = eng::GameObject::Create("Confetti", &effects.transform());
    confetti.transform().SetPosition(eng::Vec3(x, 5, 0));
    effectManager._confettis.push_back(
        &eng::AddParticlePreset(confetti, eng::ParticlePreset::Confetti, false));
  }

  // The stage catalogue and the kinds' stage managers.
  eng::GameObject& stages = eng::GameObject::Create("StageManager");
  auto& stageManager = stages.AddComponent<StageManager>();
  const StageCatalogue& catalogue = GameContent::Catalogue();
  stageManager._stages = catalogue.stages;
  stageManager._stageMissionTexts = catalogue.missionTexts;
  // Without a debug stage in the catalogue, isDebug and debugStage keep their defaults.
  if (catalogue.debugStage) {
    stageManager.isDebug = true;
    stageManager.debugStage = *catalogue.debugStage;
  }
  stageManager._addToStage = [](eng::GameObject& root) { ThemeMaterials::AddSetter(root); };
  stageManager.catalogueEntries = catalogue.entryNumbers;
  stageManager.debugStageEntry = catalogue.debugStageEntry;
  // For a kind declared through RegisterKind this adds a child object such as
  // "ButtSlapStageManager" and loads its template, so a kind registered later is absent from this
  // scene.
  for (const KindModule& kind : KindRegistry::All()) kind.addStageManager(stages);

  eng::GameObject& loopObject = eng::GameObject::Create("LoopManager");
  auto& loop = loopObject.AddComponent<LoopManager>();
  // Has to be set before the canvases are built, because BuildInGameCanvas links the mission text
  // only when it finds a stage manager here.
  loop.stageManager = &stageManager;

  // The shared full-screen touch area sits under every other canvas.
  eng::GameObject& touchCanvas = UiKit::CreateCanvas("TouchCanvas", -10);
  loop.dragHandler = &DragHandler::CreateFullScreen(touchCanvas);

  eng::GameObject& staticCanvas = UiKit::CreateCanvas("staticCanvas", 30);
  loop.staticCanvas = &staticCanvas;
  // Built before the clear canvas, whose coin animator takes the icon as its target and the amount
  // as the text that runs up.
  const CoinCounter counter = BuildCoinCounter(staticCanvas);
  BuildInGameCanvas(loop);
  BuildClearCanvas(loop, counter);
  BuildFailerCanvas(loop);
}

// Shares the services, the coin observer and the coin counter with the game scene but builds no
// loop manager or stages; its Back button loads the game scene.
void BuildTownScene(eng::World&) {
  SceneServices::AddSurviving();
  SceneServices::AddPerScene();
  eng::GameObject& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<eng::Camera>().backgroundColor = eng::Color(0.96f, 0.86f, 0.7f, 1);
  eng::GameObject& coins = eng::GameObject::Create("TotalCoinObserver");
  coins.AddComponent<TotalCoinObserver>();
  eng::GameObject& canvas = UiKit::CreateCanvas("TownCanvas", 0);
  // The returned references are dropped, since this scene has no coin animator to feed.
  BuildCoinCounter(canvas);
  eng::Text& title = UiKit::CreateText("TownTitle", canvas, "Town", 120);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 0.7f), Vec2(0), Vec2(900, 200));
  // The world is looked up at the click, so the handler holds no reference to one.
  eng::Button& back = UiKit::CreateButton("CloseButton", canvas, "Back", UiKit::BUTTON_BLUE,
                                          [] { eng::World::Current().LoadScene(GAME_SCENE); });
  UiKit::Place(back.gameObject(), Vec2(0.5f, 0.2f), Vec2(0), Vec2(520, 160));
}

void RegisterScenes(eng::World& world, std::function<void(eng::World&)> addServices) {
  // Wraps a builder so that addServices, if given, runs before it each time the scene is built.
  // Both are captured by value, since the wrapper is kept after this call returns.
  auto withServices = [addServices](void (*build)(eng::World&)) {
    return [addServices, build](eng::World& w) {
      if (addServices) addServices(w);
      build(w);
    };
  };
  world.RegisterScene(LOADER_SCENE, withServices(&BuildLoaderScene));
  world.RegisterScene(GAME_SCENE, withServices(&BuildGameScene));
  world.RegisterScene(TOWN_SCENE, withServices(&BuildTownScene));
}

}  // namespace mischief
