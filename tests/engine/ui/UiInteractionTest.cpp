/*
 * These tests send pointers through the event system and check which element reacts and how. Down,
 * Move and Up of the fixture each inject one pointer event and run one world frame, so effects can
 * be checked right after the call. Points are given from the canvas centre in reference units and
 * turned into window pixels by At. The hit tests ask the event system directly, the scroll tests
 * add a fixture with a masked view, and the last test reads the UI as a list of entries.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

using UiInteractionTest = UiFixture;

// The hits are sorted with the topmost first. An empty list is turned into null, because front()
// must not be called on it.
GameObject* TopHit(EventSystem& events, Vec2 p) {
  auto hits = events.RaycastUi(p);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

TEST_F(UiInteractionTest, HitTestPicksTopmostByDrawOrder) {
  auto& a = Box("a", {0, 0}, {400, 400});
  auto& b = Box("b", {100, 0}, {400, 400});  // later sibling: drawn over a
  auto& child = Box("aChild", a, {0, 0}, {100, 100});
  // a spans x -200 to 200 and b -100 to 300, so 150 is on both, while -150 below is on a alone.
  const Vec2 overlap = At({150, 0});
  EXPECT_EQ(TopHit(events, overlap), &b);
  EXPECT_EQ(TopHit(events, At({-150, 0})), &a);
  EXPECT_EQ(TopHit(events, At({0, 0})), &b);  // b covers a's child too
  // b is now drawn before a. a's child wins over a itself because children are drawn after their
  // parent.
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(TopHit(events, At({0, 0})), &child);

  // From here b is the top element again, and each way of taking it out of the hit test is tried
  // alone: the earlier switch is set back before the next one, so a result of a has one cause.
  b.transform().SetAsLastSibling();
  b.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(TopHit(events, overlap), &a);
  b.GetComponent<Image>()->raycastTarget = true;
  b.AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(TopHit(events, overlap), &a);
  b.GetComponent<CanvasGroup>()->blocksRaycasts = true;
  b.SetActive(false);
  EXPECT_EQ(TopHit(events, overlap), &a);
  // The point is still on the canvas, which reaches 960 up from the centre, but over no image. An
  // empty canvas is not a hit.
  EXPECT_EQ(TopHit(events, At({0, 800})), nullptr);

  // A canvas with a higher sort order is on top whatever the creation order.
  auto& front = GameObject::Create("Front");
  front.AddComponent<Canvas>().sortOrder = 5;
  auto& cover = Box("cover", front, {0, 0}, {2000, 2000});
  EXPECT_EQ(TopHit(events, overlap), &cover);
  // Below the first canvas, the cover loses even though it spans the point and was created last. b
  // is still inactive, so a is on top.
  front.GetComponent<Canvas>()->sortOrder = -5;
  EXPECT_EQ(TopHit(events, overlap), &a);
}

// Both switches have to be on for a click; the last two rows turn off one each.
struct ClickCase {
  const char* name;
  Vec2 release;  // from the canvas centre
  bool interactable;
  bool groupInteractable;
  int clicks;
};

TEST_F(UiInteractionTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  // The button reaches 100 from its centre, so 90 is still inside. That slide is 45 pixels, more
  // than the 10 that start a drag in the scroll test, but nothing here takes a drag and the click
  // survives.
  const ClickCase cases[] = {
      {"tap", {0, 0}, true, true, 1},
      {"released outside", {0, 500}, true, true, 0},
      {"slid but released inside", {90, 0}, true, true, 1},
      {"not interactable", {0, 0}, false, true, 0},
      {"group not interactable", {0, 0}, true, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& go = Box(c.name, {0, 0}, {200, 200});
    auto& button = go.AddComponent<Button>();
    button.interactable = c.interactable;
    go.AddComponent<CanvasGroup>().interactable = c.groupInteractable;
    int clicks = 0, downs = 0, ups = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });
    button.onPointerUp.AddListener([&](const PointerEventData&) { ++ups; });
    Down(At({0, 0}));
    Move(At(c.release));
    Up(At(c.release));
    EXPECT_EQ(clicks, c.clicks);
    // The raw pointer events arrive whether or not the button is interactable, and the release
    // goes to the pressed object even when it happens outside it.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The listeners refer to counters that end with this row, so the button must not receive
    // further events. It would also lie under the next row's button.
    go.SetActive(false);
    world.RunFor(1.0);
  }
}

TEST_F(UiInteractionTest, ButtonTintFollowsState) {
  auto& go = Box("b", {0, 0}, {200, 200});
  auto& button = go.AddComponent<Button>();
  auto* image = go.GetComponent<Image>();
  // The tint is brought up to date by the frame, so one has to run before the first check and
  // again after interactable is changed by hand.
  world.Frame();
  EXPECT_EQ(image->tint, button.normalColor);
  Down(At({0, 0}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
  EXPECT_EQ(image->tint, button.pressedColor);
  Move(At({0, 500}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);  // held, but slid off
  Up(At({0, 500}));
  button.interactable = false;
  world.Frame();
  EXPECT_EQ(image->tint, button.disabledColor);
}

TEST_F(UiInteractionTest, ListenerWithOwnerIsDroppedWithIt) {
  auto& go = Box("b", {0, 0}, {200, 200});
  auto& button = go.AddComponent<Button>();
  auto& owner = GameObject::Create("owner");
  int calls = 0;
  button.onClick.AddListener([&] { ++calls; }, owner.LifeToken());
  // Adding 10 instead of 1 makes the total tell which listeners ran: 11 means both, once each.
  const int id = button.onClick.AddListener([&] { calls += 10; });
  button.Press();
  EXPECT_EQ(calls, 11);
  Destroy(owner);
  // The frame lets the destruction take effect before the next press. The first listener goes with
  // its owner and the second by its id, so the total stays at 11.
  world.Frame();
  button.onClick.RemoveListener(id);
  button.Press();
  EXPECT_EQ(calls, 11);
}

TEST_F(UiInteractionTest, SliderFollowsPressAndDrag) {
  auto& go = Box("slider", {0, 0}, {800, 100});  // x from -400 to 400 around the centre
  auto& slider = go.AddComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  auto& fill = CreateUiObject("fill", go);
  fill.GetComponent<RectTransform>()->Stretch();
  slider.fillRect = Ref<RectTransform>(fill.GetComponent<RectTransform>());
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

  Down(At({-200, 0}));
  // The value comes from the place along the bar: (-200 + 400) / 800 = 0.25 of the range 0 to 10.
  EXPECT_NEAR(slider.value(), 2.5f, 1e-3f);
  Move(At({-198, 0}));  // under the drag threshold: a slider follows at once
  // Two units are a single pixel here: 202 / 800 * 10 = 2.525.
  EXPECT_NEAR(slider.value(), 2.525f, 1e-3f);
  Move(At({200, 300}));  // off the bar vertically: only x counts
  EXPECT_NEAR(slider.value(), 7.5f, 1e-3f);
  Move(At({900, 0}));
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
  Up(At({900, 0}));
  // The changes are 2.5, 2.525, 7.5 and 10. Releasing at the last place changes nothing and adds
  // no event.
  ASSERT_EQ(values.size(), 4u);
  // The slider shows its value by moving the fill's right anchor, which is 1 at the maximum.
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1.0f);

  slider.wholeNumbers = true;
  slider.direction = Slider::Direction::RightToLeft;
  Tap(At({-200, 0}));
  EXPECT_FLOAT_EQ(slider.value(), 8.0f);  // 7.5 rounded, from the right
  slider.SetValue(-5);
  // Values set from code are held to the range too, so -5 becomes the minimum.
  EXPECT_FLOAT_EQ(slider.value(), 0.0f);
  const size_t before = values.size();
  slider.SetValue(0);  // no change, no event
  EXPECT_EQ(values.size(), before);
}

TEST_F(UiInteractionTest, ToggleFlipsAndShowsItsCheck) {
  auto& go = Box("toggle", {0, 0}, {100, 100});
  auto& toggle = go.AddComponent<Toggle>();
  auto& check = Box("check", go, {0, 0}, {50, 50});
  toggle.graphic = Ref<Graphic>(check.GetComponent<Image>());
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // The check follows the toggle's state once a frame has run; until then its image is still
  // enabled as created.
  world.Frame();
  EXPECT_FALSE(check.GetComponent<Image>()->enabled());
  Tap(At({0, 0}));  // the check is not drawn, so the toggle itself takes the tap
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.GetComponent<Image>()->enabled());
  Tap(At({0, 0}));  // now the tap lands on the check, and goes up to the toggle
  EXPECT_FALSE(toggle.isOn());
  toggle.SetIsOnWithoutNotify(true);
  // The last change was made without notice, so only the two taps are on record although the
  // toggle is on again.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A masked scroll view of 600x400 at the centre, with content of 600x1000 holding a button
// that sticks out below the viewport.
class ScrollFixture : public UiFixture {
 protected:
  // The members below are initialised before this body runs, so the objects already exist. With
  // anchor and pivot both at the top centre, a position of 0 puts the content's top on the
  // viewport's top, and a positive y scrolls it up.
  ScrollFixture() {
    viewport.AddComponent<Mask>();
    scroll.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
    auto* c = content.GetComponent<RectTransform>();
    c->anchorMin = c->anchorMax = {0.5f, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {600, 1000};
    button.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
  }
  // The order of these members matters: each object is created from one declared before it, and
  // the canvas comes from the base class, which is built first.
  GameObject& viewport = Box("viewport", {0, 0}, {600, 400});
  ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
  GameObject& content = Box("content", viewport, {0, 0}, {600, 1000});
  // Content top is at y 200 from the centre; the button spans y 100 .. -300 from the centre.
  GameObject& button = Box("item", content, {0, 200}, {200, 400});
  int clicks = 0;
};

TEST_F(ScrollFixture, MaskClipsHitsAndDraws) {
  EXPECT_EQ(TopHit(events, At({0, 0})), &button);
  // The button reaches down to -300 but the viewport ends at -200, so the mask has to block this
  // point.
  EXPECT_EQ(TopHit(events, At({0, -250})), nullptr);  // the button's part outside the mask
  Batch2D batch;
  ui.BuildBatch(batch);
  ASSERT_GE(batch.draws().size(), 2u);
  // A negative clip width stands for no clipping. At least two draws are required above so that
  // the first and the last are different ones.
  EXPECT_LT(batch.draws().front().clip.z, 0.0f);  // the viewport itself is not clipped
  const Vec4 clip = batch.draws().back().clip;
  // The clip is x, y, width and height in window pixels. The 600x400 viewport is 300x200 there,
  // starting at 270 - 150 = 120 and 480 - 100 = 380.
  EXPECT_NEAR(clip.x, 120, 0.01f);
  EXPECT_NEAR(clip.y, 380, 0.01f);
  EXPECT_NEAR(clip.z, 300, 0.01f);
  EXPECT_NEAR(clip.w, 200, 0.01f);
}

TEST_F(ScrollFixture, DragScrollsWithClampingAndCancelsTheClick) {
  Vec2 p = At({0, 0});
  Down(p);
  Move(p + Vec2(0, -10));  // 10 px up: a drag, content follows 20 reference units
  EXPECT_TRUE(scroll.dragging());
  EXPECT_NEAR(content.GetComponent<RectTransform>()->anchoredPosition.y, 20, 1e-3f);
  Move(p + Vec2(0, -1000));  // far past the end: content bottom meets the viewport bottom
  // The drag asks for 2000 units, but content of 1000 in a view of 400 can move by only 600.
  EXPECT_NEAR(content.GetComponent<RectTransform>()->anchoredPosition.y, 600, 1e-3f);
  // The normalized position counts from the bottom: 0 is the end of the content and 1 its top.
  EXPECT_NEAR(scroll.normalizedPosition().y, 0.0f, 1e-4f);
  Up(p + Vec2(0, -1000));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll.dragging());

  // Scrolled to the end, the button lies at y 300 to 700, out of view. Going back to the top puts
  // it under the centre again, and the tap then shows that the finished drag does not block later
  // clicks.
  scroll.SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content.GetComponent<RectTransform>()->anchoredPosition.y, 0, 1e-3f);
  Tap(At({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInteractionTest, FullScreenAreaDoesNotCountAsOverUi) {
  // The zero size leaves the anchors to decide: once stretched, the area covers the whole canvas
  // and lies under the button created after it.
  auto& area = Box("touchArea", {0, 0}, {0, 0});
  area.GetComponent<RectTransform>()->Stretch();
  area.GetComponent<Image>()->ignoreForOverUi = true;
  Box("button", {0, 0}, {200, 200}).AddComponent<Button>();
  // Two pointers are held at once, the first over the area alone and the second over the button.
  // Each is judged by what it is over itself.
  Down(At({0, 600}), 0);
  Down(At({0, 0}), 1);
  EXPECT_FALSE(events.IsPointerOverGameObject(0));
  EXPECT_TRUE(events.IsPointerOverGameObject(1));
  // The second press was on the button, so that is what stays selected.
  EXPECT_EQ(events.currentSelectedGameObject(), world.Find("button"));
}

TEST_F(UiInteractionTest, TreeDumpListsVisibleElements) {
  auto& play = Box("PlayButton", {0, -600}, {400, 160});
  play.AddComponent<Button>();
  auto& label = CreateUiObject("Label", play);
  label.GetComponent<RectTransform>()->Stretch();
  label.AddComponent<Text>().text = "Play";
  auto& off = Box("Hidden", {0, 0}, {10, 10});
  off.SetActive(false);
  auto& faded = Box("Faded", {0, 0}, {10, 10});
  faded.AddComponent<CanvasGroup>().alpha = 0.0f;
  auto& locked = Box("Locked", {0, 0}, {10, 10});
  locked.AddComponent<Button>().interactable = false;

  const auto tree = DumpUiTree(world);
  const UiTreeEntry* e = FindUiEntry(tree, "PlayButton");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type, "Button");
  // The button has no text of its own; the entry takes it from the label below it.
  EXPECT_EQ(e->text, "Play");
  EXPECT_EQ(e->path, "Canvas/PlayButton");
  EXPECT_TRUE(e->interactable);
  // The rect is measured from the top in reference units: the centre is at 960 + 600 = 1560, so
  // the top is 1480, and the left edge is 540 - 200 = 340.
  EXPECT_EQ(e->rect, Vec4(340, 1480, 400, 160));
  ASSERT_NE(FindUiEntry(tree, "Label"), nullptr);
  // The label is listed as an element in its own right, and being inside a button does not make it
  // interactable.
  EXPECT_FALSE(FindUiEntry(tree, "Label")->interactable);
  EXPECT_EQ(FindUiEntry(tree, "Hidden"), nullptr);
  EXPECT_EQ(FindUiEntry(tree, "Faded"), nullptr);
  ASSERT_NE(FindUiEntry(tree, "Locked"), nullptr);
  EXPECT_FALSE(FindUiEntry(tree, "Locked")->interactable);
  EXPECT_NE(
      FormatUiTree(tree).find("Canvas/PlayButton Button \"Play\" [340 1480 400 160] interactable"),
      std::string::npos);

  // The bots' lookup: the first entry of each name the dump gives, as the dump gives it.
  auto& below = Box("Locked", {0, 300}, {20, 20});  // a second "Locked", drawn above the first
  below.AddComponent<Button>();
  const auto picked = DumpUiEntries(world, {"Locked", "PlayButton", "Hidden", "Faded", "None"});
  // Five names are asked for and two come back: the inactive, the faded and the unknown one are
  // left out without an error, and the name that now occurs twice gives one entry.
  ASSERT_EQ(picked.size(), 2u);
  for (const UiTreeEntry& p : picked) {
    SCOPED_TRACE(p.name);
    // The full dump was taken before the second "Locked" existed, so a match means the lookup
    // picked the older one.
    const UiTreeEntry* whole = FindUiEntry(tree, p.name);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(p.rect, whole->rect);
    EXPECT_EQ(p.screenRect, whole->screenRect);
    EXPECT_EQ(p.interactable, whole->interactable);
    EXPECT_EQ(p.depth, whole->depth);
  }
  // The entries come in the order of the dump, not of the request, which named "Locked" first.
  EXPECT_EQ(picked[0].name, "PlayButton");
  // The second "Locked" can be pressed and the first cannot, so false here also identifies the
  // first.
  EXPECT_FALSE(FindUiEntry(picked, "Locked")->interactable);
}

}  // namespace
}  // namespace eng
