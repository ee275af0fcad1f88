/*
 * Drives the item menu with injected touches and records what it publishes. A test creates items
 * under the stage, builds the menu, and hands the items over to become buttons; a tap then leads
 * to a pick, either directly or by way of a rewarded video. Picks are collected by name in order,
 * so missing, doubled and late ones all show up. Tests that call StartAds() get the ad services;
 * the others run the menu without them, which is a case of its own for paid items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTree.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/core/UiKit.h"
#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

// A stage root with items (SelectableElement on scene objects) and the game's item menu, over
// the real reward path (integrator, mediation service, stand-in network).
class ItemMenuTest : public AdFixture {
 protected:
  ItemMenuTest() { world.System<eng::TweenSystem>(); }

  void StartAds(AdStandInSettings s = {}) {
    StartServices(s);
    AddIntegrator();
  }

  SelectableElement& Item(const std::string& name, bool paid, eng::Color color = eng::Color(1.0f),
                          eng::Vec3 position = eng::Vec3(0.0f)) {
    eng::GameObject& go = eng::GameObject::Create(name, &stage.transform());
    go.transform().SetPosition(position);
    auto& item = go.AddComponent<SelectableElement>();
    item.isRewardedAds = paid;
    item.thumnailColor = color;
    return item;
  }

  DefaultSelectMenuGameUI& Menu(bool withNext = false) {
    menu = &DefaultSelectMenuGameUI::Create(stage, withNext);
    // Subscribed before any button exists, so no pick is missed. The item arrives as a weak
    // reference that can be empty, and "<gone>" makes such a pick visible in the list instead of
    // crashing the test.
    menu->OnItemSelected.Subscribe([this](const eng::Ref<SelectableElement>& item) {
      picked.push_back(item ? item->gameObject().name : "<gone>");
    });
    return *menu;
  }

  // Buttons pop in from scale 0; let them grow before touching them.
  void SetButtons(std::vector<SelectableElement*> items, bool isStay) {
    menu->SetButton(items, isStay);
    // The pop is still under way at 0.25 s and complete by 0.6 s, so after this wait the buttons
    // have their full size.
    Run(0.6);
  }

  ButtonElement& Button(size_t i) { return *menu->selectableElementList.at(i).Get(); }

  // Press and Release are separate so a test can look at the state in between. Each works out the
  // centre anew, so a button that moved meanwhile is still hit.
  void Press(ButtonElement& b) {
    input.Inject(0, eng::PointerAction::Down,
                 b.gameObject().GetComponent<eng::RectTransform>()->ScreenCenter());
    world.Frame();
  }
  void Release(ButtonElement& b) {
    input.Inject(0, eng::PointerAction::Up,
                 b.gameObject().GetComponent<eng::RectTransform>()->ScreenCenter());
    world.Frame();
  }
  void Tap(ButtonElement& b) {
    Press(b);
    Release(b);
  }
  // Reads the tick's own flag, not its visibility on screen, so the answer holds even after the
  // whole menu has been hidden by the choice.
  static bool Ticked(ButtonElement& b) { return b.checkImage->gameObject().activeSelf(); }
  static bool Marked(ButtonElement& b) { return b.adMark->activeSelf(); }
  bool MenuShown() const { return menu->buttonRoot->activeSelf(); }

  eng::GameObject& stage = eng::GameObject::Create("Stage");
  DefaultSelectMenuGameUI* menu = nullptr;
  std::vector<std::string> picked;
};

TEST_F(ItemMenuTest, BuildsOneBigButtonPerItemWithItsPicture) {
  auto texture = eng::Texture::Create(8, 8);
  SelectableElement& bottle = Item("Bottle", false);
  bottle.thumnail.texture = texture;
  SelectableElement& red = Item("Red", false, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
  Menu();
  SetButtons({&bottle, &red}, false);

  ASSERT_EQ(menu->selectableElementList.size(), 2u);
  // Named for their items, so the UI dump and scripts tell them apart.
  const std::vector<eng::UiTreeEntry> tree = eng::DumpUiTree(world);
  EXPECT_NE(eng::FindUiEntry(tree, "ItemButton/Bottle"), nullptr);
  EXPECT_NE(eng::FindUiEntry(tree, "ItemButton/Red"), nullptr);
  EXPECT_EQ(Button(1).gameObject().name, "ItemButton/Red");
  EXPECT_EQ(Button(0).thumnail->sprite.texture, texture);
  EXPECT_EQ(Button(1).thumnail->color, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
  const eng::Vec4 a = Button(0).gameObject().GetComponent<eng::RectTransform>()->ReferenceRect();
  const eng::Vec4 b = Button(1).gameObject().GetComponent<eng::RectTransform>()->ReferenceRect();
  EXPECT_GE(a.z, UiKit::MIN_BUTTON_HEIGHT);
  EXPECT_GE(a.w, UiKit::MIN_BUTTON_HEIGHT);
  EXPECT_LE(a.x + a.z, b.x) << "buttons overlap";
  EXPECT_NEAR(a.y, b.y, 0.5f) << "not in one row";
  // The middle between the left edge of the first button and the right edge of the last. For
  // example, edges at 300 and 780 give 540, the centre of a reference width of 1080.
  EXPECT_NEAR((a.x + b.x + b.z) / 2.0f, 540.0f, 1.0f) << "row not centred";
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(Button(i).gameObject().activeInHierarchy());
    EXPECT_FALSE(Ticked(Button(i)));
    EXPECT_EQ(Button(i).gameObject().transform().parent(), &menu->buttonRoot->transform());
  }
}

TEST_F(ItemMenuTest, PaidItemsAreMarkedOnlyWhenMinigameRewardIsOn) {
  struct Case {
    const char* name;
    bool hasConfig;
    bool minigameReward;
    bool paidMarked;
  } cases[] = {
      {"reward on", true, true, true},
      {"reward off", true, false, false},
      {"no configuration store", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject* configGo = nullptr;
    if (c.hasConfig) {
      configGo = &eng::GameObject::Create("Config");
      configGo->AddComponent<RemoteConfigDataStore>().MinigameReward.Value = c.minigameReward;
    }
    SelectableElement& free = Item("Free", false);
    SelectableElement& paid = Item("Paid", true);
    Menu();
    SetButtons({&free, &paid}, false);
    EXPECT_FALSE(Marked(Button(0)));
    // A free item starts out as if its ad had been dealt with. A paid one does so only when it
    // carries no mark, so the two flags are always opposite here.
    EXPECT_TRUE(Button(0)._adTapped);
    EXPECT_EQ(Marked(Button(1)), c.paidMarked);
    EXPECT_EQ(Button(1)._adTapped, !c.paidMarked);
    // Each round must leave nothing behind. A configuration store surviving from the second case
    // would be found by the third, which is about having none.
    eng::DestroyNow(menu->gameObject());
    eng::DestroyNow(free.gameObject());
    eng::DestroyNow(paid.gameObject());
    if (configGo) eng::DestroyNow(*configGo);
    world.Frame();
  }
}

TEST_F(ItemMenuTest, AFreeChoiceTicksHidesAndPublishesOnRelease) {
  SelectableElement& a = Item("A", false);
  SelectableElement& b = Item("B", false);
  Menu();
  SetButtons({&a, &b}, false);
  Press(Button(1));
  EXPECT_TRUE(picked.empty()) << "acted on the press";
  Release(Button(1));
  EXPECT_EQ(picked, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(Ticked(Button(1)));
  EXPECT_FALSE(Ticked(Button(0)));
  EXPECT_FALSE(MenuShown());
  // The pick hid the menu because isStay was false; Show() brings it back for another choice.
  menu->Show();
  EXPECT_TRUE(MenuShown());
}

TEST_F(ItemMenuTest, WithIsStayTheMenuStaysAndOnlyTheTickMoves) {
  SelectableElement& a = Item("A", false);
  SelectableElement& b = Item("B", false);
  Menu();
  SetButtons({&a, &b}, true);
  Tap(Button(0));
  Tap(Button(1));
  EXPECT_EQ(picked, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(MenuShown());
  EXPECT_FALSE(Ticked(Button(0)));
  EXPECT_TRUE(Ticked(Button(1)));
  menu->UncheckAll();
  EXPECT_FALSE(Ticked(Button(1)));
}

TEST_F(ItemMenuTest, WithMinigameRewardOffAPaidItemIsChosenAtOnce) {
  StartAds();
  config->MinigameReward.Value = false;
  SelectableElement& paid = Item("Paid", true);
  Menu();
  SetButtons({&paid}, false);
  Tap(Button(0));
  EXPECT_EQ(picked, (std::vector<std::string>{"Paid"}));
  EXPECT_EQ(CountAd("rewarded:shown"), 0);
}

TEST_F(ItemMenuTest, APaidItemIsGivenAfterTheRewardAndStaysFree) {
  StartAds();
  SelectableElement& paid = Item("Paid", true);
  Menu();
  SetButtons({&paid}, true);
  // The tap only starts the video. Neither the pick nor the tick may appear until the reward comes
  // in.
  Tap(Button(0));
  EXPECT_TRUE(picked.empty());
  EXPECT_FALSE(Ticked(Button(0)));
  ASSERT_TRUE(RunUntil([&] { return !picked.empty(); }));
  EXPECT_EQ(picked, (std::vector<std::string>{"Paid"}));
  EXPECT_EQ(CountAd("rewarded:reward"), 1);
  EXPECT_TRUE(Ticked(Button(0)));
  EXPECT_FALSE(Marked(Button(0)));
  EXPECT_TRUE(Button(0)._adTapped);
  Run(1.0);
  Tap(Button(0));  // paid once: free for the rest of the stage
  EXPECT_EQ(picked.size(), 2u);
  Run(1.0);
  // Two picks but one showing: the second tap went straight through because the first reward had
  // cleared the button's ad requirement.
  EXPECT_EQ(CountAd("rewarded:shown"), 1);
}

TEST_F(ItemMenuTest, APaidItemWhoseVideoIsClosedEarlyStaysUnchosen) {
  AdStandInSettings s;
  // This viewer closes the video before the reward is earned.
  s.viewer = AdViewer::Skip;
  StartAds(s);
  SelectableElement& free = Item("Free", false);
  SelectableElement& paid = Item("Paid", true);
  Menu();
  SetButtons({&free, &paid}, true);
  Tap(Button(0));
  Tap(Button(1));
  ASSERT_TRUE(RunUntil([&] { return CountAd("rewarded:closed") == 1; }));
  // Goes on well past the closing, so that a reward or pick arriving late would still be caught.
  Run(20.0);
  EXPECT_EQ(picked, (std::vector<std::string>{"Free"}));
  EXPECT_TRUE(Ticked(Button(0))) << "the earlier choice was unticked";
  EXPECT_FALSE(Ticked(Button(1)));
  EXPECT_TRUE(Marked(Button(1)));
  EXPECT_FALSE(Button(1)._adTapped);
}

TEST_F(ItemMenuTest, APaidItemIsGivenAtOnceWhenNoVideoIsReady) {
  AdStandInSettings s;
  // No request is ever filled, so there is no video to show. The player gets the item anyway, and
  // the button loses its mark as after a real reward.
  s.fillProbability = 0.0;
  StartAds(s);
  SelectableElement& paid = Item("Paid", true);
  Menu();
  SetButtons({&paid}, false);
  Tap(Button(0));
  EXPECT_EQ(picked, (std::vector<std::string>{"Paid"}));
  EXPECT_FALSE(Marked(Button(0)));
  EXPECT_FALSE(MenuShown());
}

TEST_F(ItemMenuTest, ARewardArrivingAfterTheMenuIsGoneReachesNobody) {
  StartAds();
  SelectableElement& paid = Item("Paid", true);
  Menu();
  SetButtons({&paid}, false);
  Tap(Button(0));
  world.Frame();
  // The menu goes while the reward is still pending. The network still reports the reward, which
  // proves that the callback had its chance to fire and found no menu to act on.
  eng::DestroyNow(menu->gameObject());
  ASSERT_TRUE(RunUntil([&] { return CountAd("rewarded:reward") == 1; }));
  Run(1.0);
  EXPECT_TRUE(picked.empty());
}

TEST_F(ItemMenuTest, ButtonsOutlivingTheMenuComponentPublishNothing) {
  SelectableElement& a = Item("A", false);
  Menu();
  SetButtons({&a}, true);
  // Taken while the menu is alive, since Button() reads through it and must not be used after the
  // next line. The reference turns empty if its button is destroyed, so the later ASSERT shows
  // that the tap hits a living one.
  eng::Ref<ButtonElement> button(&Button(0));
  eng::DestroyNow(*menu);  // the component only: its buttons stay on screen
  world.Frame();
  ASSERT_TRUE(button);
  Tap(*button);
  EXPECT_TRUE(picked.empty());
}

TEST_F(ItemMenuTest, HideWhenClickPutsEachButtonOverItsItemAndHidesTheChosenOne) {
  eng::GameObject& camGo = eng::GameObject::Create("Camera");
  camGo.transform().SetPosition(eng::Vec3(0.0f, 0.0f, -10.0f));
  auto& cam = camGo.AddComponent<eng::Camera>();
  SelectableElement& left = Item("Left", false, eng::Color(1.0f), eng::Vec3(-2.0f, 1.0f, 0.0f));
  SelectableElement& right = Item("Right", false, eng::Color(1.0f), eng::Vec3(2.5f, -1.5f, 0.0f));
  Menu();
  // Called directly, as the SetButtons helper uses the row layout; here each button is placed at
  // its item's projected position instead.
  menu->SetButtonHideWhenClick({&left, &right}, cam);
  Run(0.6);
  SelectableElement* items[] = {&left, &right};
  for (size_t i = 0; i < 2; ++i) {
    const eng::Vec3 want = cam.WorldToScreenPoint(items[i]->transform().position());
    const eng::Vec2 got = Button(i).gameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
    EXPECT_NEAR(got.x, want.x, 1.0f) << i;
    EXPECT_NEAR(got.y, want.y, 1.0f) << i;
  }
  Tap(Button(1));
  EXPECT_EQ(picked, (std::vector<std::string>{"Right"}));
  // Only the chosen button disappears; the other one and the menu itself stay available for
  // further picks.
  EXPECT_FALSE(Button(1).gameObject().activeSelf());
  EXPECT_TRUE(Ticked(Button(1)));
  EXPECT_TRUE(Button(0).gameObject().activeInHierarchy());
  EXPECT_TRUE(MenuShown());
}

TEST_F(ItemMenuTest, TheNextButtonStartsHiddenAndPublishesItsClicks) {
  Menu(true);
  world.Frame();
  int clicks = 0;
  // Adds the published value, so a click counts only when it carries true.
  menu->NextBtnClick.Subscribe([&](bool v) { clicks += v; });
  ASSERT_TRUE(menu->nextBtn);
  EXPECT_FALSE(menu->nextBtn->gameObject().activeSelf());
  menu->ShowNextBtn(true);
  world.Frame();
  const eng::Vec2 p =
      menu->nextBtn->gameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
  input.Inject(0, eng::PointerAction::Down, p);
  world.Frame();
  input.Inject(0, eng::PointerAction::Up, p);
  world.Frame();
  EXPECT_EQ(clicks, 1);
  menu->ShowNextBtn(false);
  EXPECT_FALSE(menu->nextBtn->gameObject().activeSelf());
}

TEST_F(ItemMenuTest, HideBtnAnimationSlidesTheRowDownAfterADelay) {
  SelectableElement& a = Item("A", false);
  Menu();
  SetButtons({&a}, false);
  auto* row = menu->buttonRoot->GetComponent<eng::RectTransform>();
  const float startY = row->anchoredPosition.y;
  menu->HideBtnAnimation();
  // Samples the three phases: at 0.15 s the row has not moved, at 0.55 s it is on its way, and at
  // 1.05 s it rests exactly at HIDDEN_Y.
  Run(0.15);
  EXPECT_FLOAT_EQ(row->anchoredPosition.y, startY);
  Run(0.4);
  EXPECT_LT(row->anchoredPosition.y, startY);
  EXPECT_GT(row->anchoredPosition.y, DefaultSelectMenuGameUI::HIDDEN_Y);
  Run(0.5);
  EXPECT_FLOAT_EQ(row->anchoredPosition.y, DefaultSelectMenuGameUI::HIDDEN_Y);
}

TEST_F(ItemMenuTest, AShownButtonPopsInAndEnlargeThumbnailFadesThePictureUp) {
  SelectableElement& a = Item("A", false, eng::Color(0.2f, 0.4f, 0.9f, 1.0f));
  Menu();
  // Bypasses the SetButtons helper, whose wait would skip the starting scale of 0 checked below.
  menu->SetButton({&a}, true);
  ButtonElement& b = Button(0);
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.0f);
  Run(0.25);
  EXPECT_GT(b.transform().localScale().x, 0.0f);
  Run(0.35);
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);

  b.checkImage->gameObject().SetActive(true);
  b.gameObject().SetActive(false);
  b.gameObject().SetActive(true);  // shown again: the tick is cleared
  EXPECT_FALSE(Ticked(b));
  // Showing the button again restarts its pop, so let that finish before looking at the thumbnail.
  Run(0.6);

  // Start from a transparent, shrunken picture, so that both the fade and the growth have a
  // distance to cover. Over a duration of 1 s the alpha lies between the ends at 0.5 s and has
  // arrived by 1.1 s.
  b.thumnail->color.a = 0.0f;
  b.thumnail->transform().SetLocalScale(eng::Vec3(0.3f));
  b.EnlargeThumbnail(1.0f);
  EXPECT_TRUE(Ticked(b));
  EXPECT_FLOAT_EQ(b.checkImage->transform().localScale().x, 0.0f);
  Run(0.5);
  EXPECT_GT(b.thumnail->color.a, 0.0f);
  EXPECT_LT(b.thumnail->color.a, 1.0f);
  Run(0.6);
  EXPECT_FLOAT_EQ(b.thumnail->color.a, 1.0f);
  EXPECT_FLOAT_EQ(b.thumnail->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(b.checkImage->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(b.thumnail->color.b, 0.9f) << "a colour swatch keeps its colour";
}

TEST_F(ItemMenuTest, WithoutARewardServiceAPaidItemIsGiven) {
  SelectableElement& paid = Item("Paid", true);
  Menu();
  // StartAds() was not called, so nobody can show a video; the paid item must be handed out at
  // once and not leave the player stuck.
  SetButtons({&paid}, false);
  Tap(Button(0));
  EXPECT_EQ(picked, (std::vector<std::string>{"Paid"}));
}

}  // namespace
}  // namespace mischief
