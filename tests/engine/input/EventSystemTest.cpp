/*
 * Drives the pointer event system with injected input and compares the calls that reach components
 * with an expected list. Pointer actions go into Input, world.Frame() lets EventSystem process
 * them, and two fake raycasters decide what lies under the pointer. Recorder components append
 * what they receive to the shared g_log, so a test can check the order of events across objects as
 * well as their presence. The tests inject, run a frame and then look at the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace eng {
namespace {

// Global, so entries from different objects keep their relative order; it outlives a test, so
// SetUp has to empty it.
std::vector<std::string> g_log;

// Logs every pointer event it receives, prefixed with its object's name.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  bool drags = true;  // off: only down/up/click/enter/exit matter
  Vec3 lastWorld{0.0f};
  void OnPointerEnter(const PointerEventData&) override { Log("enter"); }
  void OnPointerExit(const PointerEventData&) override { Log("exit"); }
  void OnPointerDown(const PointerEventData& e) override {
    lastWorld = e.worldPosition;
    Log("down");
  }
  void OnPointerUp(const PointerEventData&) override { Log("up"); }
  void OnPointerClick(const PointerEventData& e) override {
    Log("click" + std::to_string(e.clickCount));
  }
  void OnBeginDrag(const PointerEventData&) override { Log("begindrag"); }
  // Logs the horizontal part alone, cut to a whole number: a delta of (10, 0) becomes "drag10".
  void OnDrag(const PointerEventData& e) override {
    Log("drag" + std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnEndDrag(const PointerEventData&) override { Log("enddrag"); }

 private:
  void Log(const std::string& what) { g_log.push_back(gameObject().name + ":" + what); }
};

// Overrides nothing: its presence on an object is what lets a press select it. Recorder does not
// implement ISelectHandler, so a plain Element stays unselectable.
class Selectable : public Component, public ISelectHandler {};

// UI rectangles in window pixels; later entries are on top.
class FakeUi : public UiRaycaster {
 public:
  struct Box {
    GameObject* go;
    Vec4 rect;  // x, y, w, h
    bool ignoreForOverUi = false;
  };
  std::vector<Box> boxes;
  void Raycast(Vec2 p, std::vector<UiRaycastHit>& hits) override {
    // Reports every box under the point and passes the index as the order, leaving the choice of
    // the topmost to the event system.
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& b = boxes[i];
      // The low edges are inside and the high edges outside, so x = 100 belongs to just one of two
      // boxes that meet there.
      if (p.x >= b.rect.x && p.y >= b.rect.y && p.x < b.rect.x + b.rect.z &&
          p.y < b.rect.y + b.rect.w)
        hits.push_back({Ref<GameObject>(b.go), 0, static_cast<int>(i), b.ignoreForOverUi});
    }
  }
};

// Every ray hits one object, in front of the camera.
class FakeScene : public SceneRaycaster {
 public:
  GameObject* target = nullptr;
  uint32_t lastMask = 0;
  bool Raycast(const Ray& ray, float, uint32_t mask, SceneRaycastHit& hit) override {
    lastMask = mask;
    if (!target) return false;
    hit.object = Ref<GameObject>(target);
    hit.point = ray.GetPoint(5.0f);
    return true;
  }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    GameObject::Create("cam").AddComponent<Camera>();
    events.AddUiRaycaster(&ui);
    events.SetSceneRaycaster(scene);
  }
  // Press and release go in separate frames; the exit that follows a release is logged within the
  // second one, as the expected lists show.
  void Tap(Vec2 p) {
    input.Inject(0, PointerAction::Down, p);
    world.Frame();
    input.Inject(0, PointerAction::Up, p);
    world.Frame();
  }
  GameObject& Element(const std::string& name, Vec4 rect, bool ignore = false) {
    auto& go = GameObject::Create(name);
    go.AddComponent<Recorder>();
    ui.boxes.push_back({&go, rect, ignore});
    return go;
  }

  // Must be declared before input and events, whose initialisers call it: members are built in
  // declaration order.
  World world;
  Input& input = world.System<Input>();
  EventSystem& events = world.System<EventSystem>();
  FakeUi ui;
  std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
};

TEST_F(EventSystemTest, UiElementTakesPressBeforeSceneObject) {
  auto& cube = GameObject::Create("cube");
  auto& rec = cube.AddComponent<Recorder>();
  // The fake scene hits the cube at every position, so the first tap proves the UI's priority, and
  // the second reaches the cube because no box covers (300, 300).
  scene->target = &cube;
  Element("button", {0, 0, 100, 100});

  Tap({50, 50});
  EXPECT_EQ(g_log, (std::vector<std::string>{"button:enter", "button:down", "button:up",
                                             "button:click1", "button:exit"}));
  g_log.clear();
  Tap({300, 300});
  EXPECT_EQ(g_log, (std::vector<std::string>{"cube:enter", "cube:down", "cube:up", "cube:click1",
                                             "cube:exit"}));
  EXPECT_GT(rec.lastWorld.z, 0.0f);  // the ray's hit point reaches the handler
}

TEST_F(EventSystemTest, EventGoesToFirstHandlerUpTheHierarchy) {
  auto& parent = Element("panel", {0, 0, 100, 100});
  auto& child = GameObject::Create("label", &parent.transform());  // no handlers of its own
  // The label's box lies over the panel's, so at (10, 10) it is hit first and the event has to
  // climb to the panel's Recorder.
  ui.boxes.push_back({&child, {0, 0, 50, 50}});
  Tap({10, 10});
  EXPECT_EQ(g_log, (std::vector<std::string>{"panel:enter", "panel:down", "panel:up",
                                             "panel:click1", "panel:exit"}));
  g_log.clear();
  // FakeUi ignores active and enabled state and still reports both boxes, so the event system
  // itself must drop them.
  child.SetActive(false);
  parent.GetComponent<Recorder>()->SetEnabled(false);
  Tap({10, 10});
  EXPECT_TRUE(g_log.empty());  // disabled handlers and inactive objects get nothing
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointer) {
  Element("a", {0, 0, 100, 100});
  Element("b", {100, 0, 100, 100});
  input.Inject(0, PointerAction::Down, {50, 50});
  world.Frame();
  // Ten pixels reach the drag threshold, and the drag begins and reports its first delta in the
  // same frame.
  input.Inject(0, PointerAction::Move, {60, 50});
  world.Frame();  // still over a: no new enter
  // The drag stays with a, the object that was pressed, while the hover moves on: a gets drag90
  // after b has been entered.
  input.Inject(0, PointerAction::Move, {150, 50});
  world.Frame();
  input.Inject(0, PointerAction::Up, {150, 50});
  world.Frame();
  // Released over b: a took the press, so no click anywhere.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a:enter", "a:down", "a:begindrag", "a:drag10", "a:exit",
                                      "b:enter", "a:drag90", "a:up", "a:enddrag", "b:exit"}));
}

struct ThresholdCase {
  float move;
  bool click, drag;
};

TEST_F(EventSystemTest, ClickOrDragByThreshold) {
  Element("e", {0, 0, 500, 500});
  // 9.9 and 10 sit on either side of the limit, which itself counts as a drag.
  for (ThresholdCase c : {ThresholdCase{5, true, false}, ThresholdCase{9.9f, true, false},
                          ThresholdCase{10, false, true}, ThresholdCase{40, false, true}}) {
    SCOPED_TRACE(c.move);
    g_log.clear();
    world.RunFor(1.0);  // no double click between cases
    input.Inject(0, PointerAction::Down, {100, 100});
    world.Frame();
    input.Inject(0, PointerAction::Move, {100 + c.move, 100});
    world.Frame();
    input.Inject(0, PointerAction::Up, {100 + c.move, 100});
    world.Frame();
    auto has = [](const std::string& s) {
      return std::find(g_log.begin(), g_log.end(), s) != g_log.end();
    };
    // A press counted as a double click would log click2 and fail here, hence the pause above.
    EXPECT_EQ(has("e:click1"), c.click);
    EXPECT_EQ(has("e:begindrag"), c.drag);
    EXPECT_EQ(has("e:enddrag"), c.drag);
  }
}

TEST_F(EventSystemTest, DragThresholdScalesWithDensity) {
  Screen::SetDpi(480);
  EXPECT_FLOAT_EQ(events.DragThresholdPixels(), 30.0f);
  Screen::SetDpi(96);
  // In proportion to the 480 dpi result, 96 dpi would give 30 * 96 / 480 = 6 pixels; 10 is
  // expected, so the threshold does not shrink with density all the way down.
  EXPECT_FLOAT_EQ(events.DragThresholdPixels(), 10.0f);
}

TEST_F(EventSystemTest, DragSequenceOrder) {
  Element("e", {0, 0, 500, 500});
  input.Inject(0, PointerAction::Down, {100, 100});
  world.Frame();
  // The first drag delta holds the full 30 pixels since the press, including the part needed to
  // pass the threshold.
  input.Inject(0, PointerAction::Move, {130, 100});
  world.Frame();
  world.Frame();  // stationary: no drag event
  input.Inject(0, PointerAction::Move, {150, 100});
  world.Frame();
  input.Inject(0, PointerAction::Up, {150, 100});
  world.Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"e:enter", "e:down", "e:begindrag", "e:drag30",
                                             "e:drag20", "e:up", "e:enddrag", "e:exit"}));
}

TEST_F(EventSystemTest, DoubleClickCounts) {
  Element("e", {0, 0, 100, 100});
  Tap({10, 10});
  Tap({10, 10});
  // The first two taps count up to 2; after a second without input the count starts again at 1.
  world.RunFor(1.0);
  Tap({10, 10});
  std::vector<std::string> clicks;
  for (auto& s : g_log)
    if (s.find("click") != std::string::npos) clicks.push_back(s);
  EXPECT_EQ(clicks, (std::vector<std::string>{"e:click1", "e:click2", "e:click1"}));
}

TEST_F(EventSystemTest, CanceledPointerDoesNotClick) {
  Element("e", {0, 0, 100, 100});
  input.Inject(0, PointerAction::Down, {10, 10});
  world.Frame();
  // A cancel still sends up, so a handler can leave its pressed state, but no click follows.
  input.Inject(0, PointerAction::Cancel, {10, 10});
  world.Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"e:enter", "e:down", "e:up", "e:exit"}));
}

TEST_F(EventSystemTest, SelectionSetByPressOnSelectableAndClearedOutside) {
  auto& button = Element("button", {0, 0, 100, 100});
  button.AddComponent<Selectable>();
  Element("plain", {200, 0, 100, 100});
  Tap({10, 10});
  EXPECT_EQ(events.currentSelectedGameObject(), &button);
  Tap({500, 500});  // nothing there
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
  Tap({10, 10});
  Tap({250, 10});  // a UI element that is not selectable
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, OverUiIgnoresFullScreenInputArea) {
  // Added first, so it lies under the button; pointer 1 hits both boxes, and the button is the one
  // that counts as UI.
  Element("touchArea", {0, 0, 540, 960}, /*ignore=*/true);
  Element("button", {0, 0, 100, 100});
  input.Inject(0, PointerAction::Down, {300, 300});
  input.Inject(1, PointerAction::Down, {50, 50});
  world.Frame();
  EXPECT_FALSE(events.IsPointerOverGameObject(0));  // only the full-screen area there
  EXPECT_TRUE(events.IsPointerOverGameObject(1));
  EXPECT_FALSE(events.IsPointerOverGameObject(5));  // no such pointer
  EXPECT_FALSE(events.IsPointerOverGameObject());   // the primary pointer is 0
  // The area still takes the events under it.
  EXPECT_EQ(events.PointerData(0)->pointerPress.Get(), world.Find("touchArea"));
}

TEST_F(EventSystemTest, SceneRayUsesCameraMaskAndDestroyedTargetIsSafe) {
  auto& cube = GameObject::Create("cube");
  cube.AddComponent<Recorder>();
  scene->target = &cube;
  Camera::Main()->cullingMask = 0x0f;
  // The ray mask is the intersection of both: 0x0f & 0x3c = 0x0c.
  events.sceneLayerMask = 0x3c;
  input.Inject(0, PointerAction::Down, {300, 300});
  world.Frame();
  EXPECT_EQ(scene->lastMask, 0x0cu);
  // Cleared before Destroy so that the fake does not go on returning the dying cube.
  scene->target = nullptr;
  Destroy(cube);
  world.Frame();  // the ray misses now: exit, while the object is still there
  input.Inject(0, PointerAction::Up, {300, 300});
  world.Frame();  // the pressed object is gone: nothing to call, nothing crashes
  EXPECT_EQ(g_log, (std::vector<std::string>{"cube:enter", "cube:down", "cube:exit"}));
}

TEST_F(EventSystemTest, HoveringMouseEntersAndExitsWithoutAPress) {
  Element("a", {0, 0, 100, 100});
  input.Inject(0, PointerAction::Move, {50, 50});
  world.Frame();
  input.Inject(0, PointerAction::Move, {60, 50});
  world.Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter"}));
  input.Inject(0, PointerAction::Down, {60, 50});  // the press keeps the hover: no second enter
  world.Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down"}));
  // The release frame logs up, click and exit; the extra frame below adds the second enter, and
  // the move to (300, 300) the last exit.
  input.Inject(0, PointerAction::Up, {60, 50});
  world.Frame();
  world.Frame();  // hovering again where it was released
  EXPECT_TRUE(events.IsPointerOverGameObject(0));
  input.Inject(0, PointerAction::Move, {300, 300});
  world.Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click1", "a:exit",
                                             "a:enter", "a:exit"}));
  EXPECT_FALSE(events.IsPointerOverGameObject(0));
}

}  // namespace
}  // namespace eng
