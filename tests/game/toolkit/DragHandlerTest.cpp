/*
 * Feeds presses, moves and releases to a full-screen drag area and checks which touch events come
 * out, in which order and with which screen position. Each observable is subscribed through one
 * recorder that appends a tagged name to a shared list and keeps the last position. Most input
 * travels through the UI event system, while one test calls the handler directly. Subscriptions
 * are bound to an owner object, so destroying the owner ends them while the handler lives on.
 */
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/toolkit/DragHandler.h"
#include "game/toolkit/DragHandlerRM.h"

namespace mischief {
namespace {

using eng::Vec2;
using eng::Vec3;

// A drag area over the top half of a 540x960 window (window y 0..480).
class DragHandlerTest : public ToolkitFixture {
 protected:
  DragHandlerTest() {
    canvas.AddComponent<eng::Canvas>();
    handler = &DragHandler::CreateFullScreen(canvas);
    TopHalf(handler->gameObject());
  }
  // Anchors from 0.5 to 1 span the upper half of the parent, and a zero sizeDelta makes the
  // rectangle equal to the anchored area. UI y grows upward while window y grows downward, hence
  // window y 0..480.
  static void TopHalf(eng::GameObject& go) {
    auto* rt = go.GetComponent<eng::RectTransform>();
    rt->anchorMin = {0.0f, 0.5f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    rt->anchoredPosition = {0.0f, 0.0f};
  }
  // The tag who tells recorders apart when several have used the same handler. The owner decides
  // how long the subscriptions live and may be a different object from the handler.
  void Record(DragHandler& h, const eng::Object& owner, const std::string& who) {
    auto add = [&](eng::Observable<Vec3> s, std::string what) {
      s.Subscribe([this, who, what](const Vec3& v) {
         seen.push_back(who + what);
         last = v;
       }).AddTo(owner);
    };
    add(h.OnTouchStart(), ":start");
    add(h.OnTouchMove(), ":move");
    add(h.OnTouchEnd(), ":end");
    add(h.OnTouchEnter(), ":enter");
    add(h.OnTouchExit(), ":exit");
    h.OnTouchStartE()
        .Subscribe([this, who](const eng::PointerEventData&) { seen.push_back(who + ":startE"); })
        .AddTo(owner);
  }

  eng::UiSystem& ui = world.System<eng::UiSystem>();
  eng::GameObject& canvas = eng::GameObject::Create("canvas");
  DragHandler* handler = nullptr;
  std::vector<std::string> seen;
  Vec3 last{0.0f};
};

TEST_F(DragHandlerTest, PressDragAndReleaseInsideCarryScreenPositions) {
  Record(*handler, *handler, "h");
  Down({100, 100});
  // Entering comes before pressing, and the event carrying pointer data comes before the one
  // carrying a position.
  EXPECT_EQ(seen, (std::vector<std::string>{"h:enter", "h:startE", "h:start"}));
  EXPECT_EQ(last, Vec3(100, 100, 0));
  EXPECT_FALSE(events.IsPointerOverGameObject());  // a full-screen input area is not "over UI"
  Move({100, 150});
  EXPECT_EQ(seen.back(), "h:move");
  EXPECT_EQ(last, Vec3(100, 150, 0));
  seen.clear();
  Up({100, 150});
  // Lifting the finger also counts as leaving the area, so an exit follows the end.
  EXPECT_EQ(seen, (std::vector<std::string>{"h:end", "h:exit"}));
}

TEST_F(DragHandlerTest, DraggedOffTheAreaAndReleasedOutsideSendsNothingMore) {
  Record(*handler, *handler, "h");
  Down({100, 100});
  Move({100, 200});
  Move({100, 400});
  const size_t moves = std::count(seen.begin(), seen.end(), "h:move");
  EXPECT_GE(moves, 1u);
  Move({100, 700});  // leaves the area
  EXPECT_EQ(seen.back(), "h:exit");
  seen.clear();
  // After the exit neither further moves nor the release may produce an event, not even an end.
  Move({100, 800});
  Up({100, 800});
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(handler->isEntering);
}

TEST_F(DragHandlerTest, ReleaseWithoutPressOrEnterEmitsNothing) {
  Record(*handler, *handler, "h");
  eng::PointerEventData e;
  // These direct calls skip the event system, so the handler's own state has to reject a release
  // or drag that no press came before.
  handler->OnPointerUp(e);
  handler->OnDrag(e);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DragHandlerTest, ButtonAboveTheAreaTakesItsPress) {
  Record(*handler, *handler, "h");
  auto& button = eng::CreateUiObject("button", canvas);
  button.GetComponent<eng::RectTransform>()->sizeDelta = {200, 200};  // canvas centre
  button.AddComponent<eng::Image>();
  // Replaces the size set above, so button and handler cover the same rectangle and only their
  // stacking decides who gets the press.
  TopHalf(button);
  Down({100, 100});
  EXPECT_TRUE(events.IsPointerOverGameObject());
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), "h:start") == seen.end());
}

TEST_F(DragHandlerTest, SubscriptionsEndWithTheMiniGameThatMadeThem) {
  auto& first = eng::GameObject::Create("first");
  Record(*handler, first, "first");
  // The first owner is gone before the press, so no entry tagged first may appear although the
  // handler is the same.
  eng::DestroyNow(first);
  auto& second = eng::GameObject::Create("second");
  Record(*handler, second, "second");
  Down({100, 100});
  EXPECT_EQ(seen, (std::vector<std::string>{"second:enter", "second:startE", "second:start"}));
}

TEST_F(DragHandlerTest, LeanVariantCarriesScreenPositionsOnRelease) {
  auto& go = handler->gameObject();
  // Both components sit on the same object; switching the first one off leaves the lean one to
  // answer the input.
  handler->SetEnabled(false);
  auto& rm = go.AddComponent<DragHandlerRM>();
  std::vector<Vec3> ends;
  rm.OnTouchEnd().Subscribe([&](const Vec3& v) { ends.push_back(v); });
  int starts = 0;
  // The start event of this variant carries no position, so its subscriber takes no argument.
  rm.OnTouchStart().Subscribe([&] { ++starts; });
  Down({100, 100});
  Move({100, 160});
  Up({100, 160});
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, std::vector<Vec3>{Vec3(100, 160, 0)});
}

}  // namespace
}  // namespace mischief
