/*
 * Assembles the town in code: services first, then camera and light, the room, the TownManager and
 * last the canvas. The manager is made before the canvas because the two canvas helpers hand it
 * their widgets by writing its fields. RegisterTownScene only stores the build as a callback, so
 * nothing is created until the scene is loaded. AddTownShopOpenBtn works on a canvas passed in
 * from elsewhere and gives it the button that leads here. Both sides call EnsureExists, so they
 * share one price calculator whichever runs first.
 */
#include "game/town/TownScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Camera.h"
#include "game/core/SceneServices.h"
#include "game/core/Scenes.h"
#include "game/core/TotalCoinObserver.h"
#include "game/core/TotalCoinText.h"
#include "game/core/UiKit.h"
#include "game/town/TownAutoplay.h"
#include "game/town/TownManager.h"
#include "game/town/TownRoom.h"
#include "game/town/TownShopCalculator.h"
#include "game/town/TownShopOpenBtn.h"

namespace mischief {
namespace {

using eng::Vec2;
using eng::Vec3;

// A slow breathing pulse on the buy button; "Normal" is its only state.
std::shared_ptr<const eng::AnimatorController> BuyButtonPulse() {
  // Built on the first call and shared by later builds of the scene, as nothing changes it
  // afterwards.
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    // The last key falls at the clip's end, 1.2 s, with the same scale as the first, so a repeat
    // joins without a jump; the peak halfway is 7% larger.
    auto clip = std::make_shared<eng::AnimationClip>(TownManager::BUY_ANIM_STATE, 1.2f, true);
    clip->Scale("")
        .Add(0.0f, Vec3(1.0f), eng::KeyEase::Smooth)
        .Add(0.6f, Vec3(1.07f), eng::KeyEase::Smooth)
        .Add(1.2f, Vec3(1.0f));
    auto c = std::make_shared<eng::AnimatorController>();
    // The state name comes from TownManager's constant, so a rename there reaches clip and state
    // together.
    c->AddState(TownManager::BUY_ANIM_STATE, clip);
    return c;
  }();
  return controller;
}

void BuildCamera() {
  eng::GameObject& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition(Vec3(0, 6.4f, 9.8f));
  // The view drops 5.7 over a depth of 10.1, so the camera looks down at about 29 degrees.
  cameraObject.transform().LookAt(Vec3(0, 0.7f, -0.3f));
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.fieldOfView = 46.0f;
  camera.backgroundColor = eng::Color(0.98f, 0.84f, 0.66f, 1);
  eng::GameObject& sun = eng::GameObject::Create("Directional Light");
  sun.transform().SetRotation(eng::Euler(52, -25, 0));
  sun.AddComponent<eng::Light>().intensity = 0.8f;
  eng::RenderSettings::ambientSkyColor = eng::Color(0.82f, 0.78f, 0.74f, 1);
  eng::RenderSettings::ambientEquatorColor = eng::Color(0.66f, 0.6f, 0.56f, 1);
  eng::RenderSettings::ambientGroundColor = eng::Color(0.45f, 0.4f, 0.36f, 1);
}

void BuildCoinCounter(eng::GameObject& canvas, TownManager& town) {
  eng::Image& panel = UiKit::CreatePanel("RoomCoinCounter", canvas, UiKit::PANEL_DARK, 45);
  UiKit::Place(panel.gameObject(), Vec2(1, 1), Vec2(-30, -40), Vec2(330, 100), Vec2(1, 1));
  eng::Image& coin = UiKit::CreatePanel("RoomCoinIcon", panel.gameObject(), UiKit::GOLD, 36);
  UiKit::Place(coin.gameObject(), Vec2(0, 0.5f), Vec2(14, 0), Vec2(72, 72), Vec2(0, 0.5f));
  eng::Text& amount = UiKit::CreateText("_roomTotalCoin", panel.gameObject(), "0", 60);
  UiKit::Place(amount.gameObject(), Vec2(1, 0.5f), Vec2(-24, 0), Vec2(220, 90), Vec2(1, 0.5f));
  amount.hAlign = eng::HAlign::Right;
  // The same text goes to two users, TotalCoinText and the manager; replacing it means updating
  // both.
  panel.gameObject().AddComponent<TotalCoinText>()._amountText = &amount;
  town._roomTotalCoin = &amount;
}

void BuildBuyButton(eng::GameObject& canvas, TownManager& town) {
  eng::Button& buy = UiKit::CreateButton("_buyBtn", canvas, "", UiKit::BUTTON_GREEN);
  // Clear of the banner advertisement along the bottom edge.
  UiKit::Place(buy.gameObject(), Vec2(0.5f, 0), Vec2(0, 340), Vec2(700, 230), Vec2(0.5f, 0.5f));
  town._buyBtn = &buy;
  eng::Text& caption = UiKit::CreateText("BuyCaption", buy.gameObject(), "Next item", 44);
  UiKit::Place(caption.gameObject(), Vec2(0.5f, 1), Vec2(0, -42), Vec2(600, 56));
  caption.wrap = false;
  eng::Image& coin = UiKit::CreatePanel("_coinIcon", buy.gameObject(), UiKit::GOLD, 34);
  UiKit::Place(coin.gameObject(), Vec2(0.5f, 0.5f), Vec2(-230, -30), Vec2(72, 72));
  // The icon lies over the button, so it must not catch the press meant for the button under it.
  coin.raycastTarget = false;
  town._coinIcon = &coin.gameObject();
  eng::Image& ad = UiKit::CreatePanel("_rewardIcon", buy.gameObject(), UiKit::GOLD, 20);
  // Same offset as the coin icon, so the two overlap when both are active; the manager receives
  // both objects and can switch them.
  UiKit::Place(ad.gameObject(), Vec2(0.5f, 0.5f), Vec2(-230, -30), Vec2(100, 62));
  ad.raycastTarget = false;
  eng::Text& adLabel = UiKit::CreateText("_rewardIconLabel", ad.gameObject(), "AD", 40,
                                         eng::Color(0.15f, 0.1f, 0.0f, 1.0f));
  adLabel.outlineWidth = 0.0f;
  adLabel.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  town._rewardIcon = &ad.gameObject();
  eng::Text& price = UiKit::CreateText("_needCoinText", buy.gameObject(), "", 76);
  UiKit::Place(price.gameObject(), Vec2(0.5f, 0.5f), Vec2(40, -30), Vec2(480, 110));
  price.wrap = false;
  price.bestFit = true;  // "Coming soon..." fits the button too
  price.minSize = 30.0f;
  town._needCoinText = &price;
  auto& pulse = buy.gameObject().AddComponent<eng::Animator>(BuyButtonPulse());
  town._buyBtnAnim = &pulse;
}

}  // namespace

void BuildTown(eng::World&) {
  SceneServices::AddSurviving();
  SceneServices::AddPerScene();
  // Made before the manager is added, so the singleton is already set for whatever asks for a
  // price during the build.
  TownShopCalculator::EnsureExists();
  BuildCamera();
  // With an observer in the scene, CurrentBalance reads the live coin value instead of the stored
  // total.
  eng::GameObject& coins = eng::GameObject::Create("TotalCoinObserver");
  coins.AddComponent<TotalCoinObserver>();

  TownRoom room = BuildTownRoom();
  eng::GameObject& townObject = eng::GameObject::Create("TownManager");
  auto& town = townObject.AddComponent<TownManager>();
  // The room struct ends with this function, so its lists are handed over here; the manager needs
  // both to match the view to the room level.
  town._townItems = room.items;
  town._visibles = room.decorations;
  town._returnSceneName = GAME_SCENE;

  eng::GameObject& effect = eng::GameObject::Create("_newItemEff");
  town._newItemEff = &eng::AddParticlePreset(effect, eng::ParticlePreset::StarsPop, false);

  eng::GameObject& canvas = UiKit::CreateCanvas("TownCanvas", 10);
  eng::Text& title = UiKit::CreateText("TownTitle", canvas, "My Room", 96);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 1), Vec2(0, -210), Vec2(800, 130));
  eng::Button& close = UiKit::CreateButton("_roomCloseBtn", canvas, "Back", UiKit::BUTTON_BLUE);
  UiKit::Place(close.gameObject(), Vec2(0, 1), Vec2(30, -40), Vec2(260, 130), Vec2(0, 1));
  town._roomCloseBtn = &close;
  BuildCoinCounter(canvas, town);
  BuildBuyButton(canvas, town);
}

void RegisterTownScene(eng::World& world, std::function<void(eng::World&)> addServices) {
  // The callback outlives this call, so it keeps its own copy of addServices and runs it again on
  // each build.
  world.RegisterScene(TOWN_SCENE, [addServices](eng::World& w) {
    // The default is an empty function, and calling one throws std::bad_function_call.
    if (addServices) addServices(w);
    BuildTown(w);
  });
  RegisterTownAutoplay();
}

eng::GameObject& AddTownShopOpenBtn(eng::GameObject& inGameCanvas) {
  TownShopCalculator::EnsureExists();
  eng::GameObject* buttonObject = nullptr;
  if (eng::Transform* found = inGameCanvas.transform().Find("_goToTownBtn"))
    buttonObject = &found->gameObject();
  // Only a missing button is given a label and a place; one already on the canvas keeps its own.
  if (!buttonObject) {
    eng::Button& made =
        UiKit::CreateButton("_goToTownBtn", inGameCanvas, "Town", UiKit::BUTTON_BLUE);
    UiKit::Place(made.gameObject(), Vec2(0, 1), Vec2(30, -40), Vec2(260, 130), Vec2(0, 1));
    buttonObject = &made.gameObject();
  }
  // An object found by name may lack a Button, so one is added only when needed.
  eng::Button& button = buttonObject->GetOrAddComponent<eng::Button>();
  // The badge and the component are added even to a found button, so call this once per canvas.
  eng::Image& badge = UiKit::CreatePanel("_badge", *buttonObject, UiKit::BUTTON_ORANGE, 30);
  UiKit::Place(badge.gameObject(), Vec2(1, 1), Vec2(14, 14), Vec2(60, 60), Vec2(1, 1));
  badge.raycastTarget = false;
  eng::Text& mark = UiKit::CreateText("_badgeLabel", badge.gameObject(), "!", 48);
  mark.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // Hidden until TownShopOpenBtn compares balance and price; without a coin observer nothing
  // subscribes and it stays hidden.
  badge.gameObject().SetActive(false);
  auto& open = buttonObject->AddComponent<TownShopOpenBtn>();
  // Filled before Start needs them: with no _button it adds no click listener, and with no _badge
  // its balance callback does nothing.
  open._button = &button;
  open._badge = &badge.gameObject();
  return *buttonObject;
}

}  // namespace mischief
