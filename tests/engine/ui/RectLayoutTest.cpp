/*
 * These tests check where rects end up, in three spaces that the expectations move between: canvas
 * units with y up from the bottom left, the same units measured down from the top, and window
 * pixels. They set anchors, pivot, position and size on a RectTransform, or hand children to a
 * layout group, then read the resulting box back. Group children get their place in UpdateLayout,
 * so it has to run before their rects are read. Two tests also resize the window, which is shared
 * static state that the fixture's constructor and destructor put back to 540x960.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

// The four parts are x, y, width and height. They are compared separately, so a failure names the
// side that is off and the remaining parts are still checked.
void ExpectRect(Vec4 got, Vec4 want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
  EXPECT_NEAR(got.w, want.w, tol);
}

// Anchors are fractions of the parent's size, and sizeDelta is added to the span between them.
// With both anchors at one point the span is zero and sizeDelta is the size itself.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  Vec4 canvasRect;  // x, y from the bottom left, w, h
};

using RectLayoutTest = UiFixture;

TEST_F(RectLayoutTest, AnchorsPivotAndStretch) {
  // In "centre" the anchors meet at 540, 960, and a pivot of one half puts the corner at 540 - 100
  // = 440 and 960 - 50 = 910. In "bottom bar" the anchors span 1080 x 0, so sizeDelta gives 1080 -
  // 100 = 980 by 0 + 200, and the left edge is 540 - 490 = 50.
  const RectCase cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {440, 910, 200, 100}},
      {"centre offset",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, -50},
       {200, 100},
       {540, 860, 200, 100}},
      {"top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
      {"bottom right pivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {970, 10, 100, 100}},
      {"pivot off centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {100, 100},
       {540, 960, 100, 100}},
      {"full stretch inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {20, 20, 1040, 1880}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-100, 200}, {50, 100, 980, 200}},
      {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 0, 540, 1920}},
  };
  // The objects stay on the canvas from row to row. That does no harm, because a rect depends on
  // its parent and not on its siblings.
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& go = CreateUiObject(c.name, canvasObject);
    auto* rt = go.GetComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.sizeDelta;
    ExpectRect(rt->CanvasRect(), c.canvasRect);
    const Vec4 ref = rt->ReferenceRect();  // same box, measured from the top
    // Turning the axis over swaps the bottom edge for the top one, so the height has to come off
    // as well. For "top left" that is 1920 - 1840 - 50 = 30, the distance its position of -30 asks
    // for.
    ExpectRect(ref, {c.canvasRect.x, 1920 - c.canvasRect.y - c.canvasRect.w, c.canvasRect.z,
                     c.canvasRect.w});
    // Halving is enough to reach pixels because the 540 pixel window shows 1080 units and the
    // canvas starts at the window's corner.
    ExpectRect(rt->ScreenRect(), ref * 0.5f);
  }
}

TEST_F(RectLayoutTest, NestedRectsAndScaleAroundThePivot) {
  auto& panel = CreateUiObject("panel", canvasObject);
  auto* p = panel.GetComponent<RectTransform>();
  p->anchorMin = p->anchorMax = {0, 0};
  p->pivot = {0, 0};
  p->anchoredPosition = {100, 200};
  p->sizeDelta = {400, 600};
  auto& child = CreateUiObject("child", panel);
  auto* c = child.GetComponent<RectTransform>();
  c->anchorMin = {0, 1};
  c->anchorMax = {1, 1};
  c->pivot = {0.5f, 1};
  c->sizeDelta = {-20, 100};
  // The panel spans x 100 to 500 and y 200 to 800. The child is 400 - 20 = 380 wide around x 300,
  // so it starts at 110, and it hangs 100 down from the top edge at 800.
  ExpectRect(c->CanvasRect(), {110, 700, 380, 100});

  panel.transform().SetLocalScale({2, 2, 1});  // around the panel's pivot: its bottom left
  ExpectRect(p->CanvasRect(), {100, 200, 800, 1200});
  // The child's corner was 10, 500 away from the panel's pivot. Doubled, that is 20, 1000, which
  // added to 100, 200 gives 120, 1200.
  ExpectRect(c->CanvasRect(), {120, 1200, 760, 200});
  // This is canvas point 540, 1360. The unscaled child ended at x 490 and y 800, so the hit
  // depends on the parent's scale being applied.
  EXPECT_TRUE(c->ContainsScreenPoint(At({0, 400})));  // inside the grown child

  // The size is in the child's own units, so the panel's scale of 2 does not enter. With anchors
  // stretched across 400 units, a width of 50 means a sizeDelta.x of -350.
  c->SetSize({50, 60});
  EXPECT_EQ(c->size(), Vec2(50, 60));
}

// The scale is in window pixels per canvas unit, the size in canvas units and the offset in window
// pixels from the top left.
struct ScaleCase {
  int w, h;
  float match;
  Canvas::ScaleMode mode;
  float scale;
  Vec2 size;
  Vec2 offset;
};

TEST_F(RectLayoutTest, CanvasScalesToTheWindow) {
  using M = Canvas::ScaleMode;
  // A square 1080 window gives ratios of 1 by width and 0.5625 by height. Matching halfway takes
  // their geometric mean, 0.75, not the average of 0.78, and the canvas becomes 1080 / 0.75 =
  // 1440. Letterbox takes the smaller ratio and keeps 1080x1920, so the canvas is 607.5 pixels
  // wide and (1080 - 607.5) / 2 = 236.25 remain on the left.
  const ScaleCase cases[] = {
      {540, 960, 0, M::MatchWidthOrHeight, 0.5f, {1080, 1920}, {0, 0}},
      {1080, 1920, 0, M::MatchWidthOrHeight, 1.0f, {1080, 1920}, {0, 0}},
      {720, 1280, 1, M::MatchWidthOrHeight, 2.0f / 3.0f, {1080, 1920}, {0, 0}},
      {1080, 1080, 0, M::MatchWidthOrHeight, 1.0f, {1080, 1080}, {0, 0}},
      {1080, 1080, 1, M::MatchWidthOrHeight, 0.5625f, {1920, 1920}, {0, 0}},
      {1080, 1080, 0.5f, M::MatchWidthOrHeight, 0.75f, {1440, 1440}, {0, 0}},
      {1080, 1080, 0, M::Letterbox, 0.5625f, {1080, 1920}, {236.25f, 0}},
      {540, 1200, 0, M::Letterbox, 0.5f, {1080, 1920}, {0, 120}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // No frame runs between this and the checks, so the canvas has to answer for the new window at
    // once.
    Screen::SetSize(c.w, c.h);
    canvas().matchWidthOrHeight = c.match;
    canvas().scaleMode = c.mode;
    EXPECT_NEAR(canvas().ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas().Size().x, c.size.x, 0.05f);
    EXPECT_NEAR(canvas().Size().y, c.size.y, 0.05f);
    EXPECT_NEAR(canvas().ScreenOffset().x, c.offset.x, 0.01f);
    EXPECT_NEAR(canvas().ScreenOffset().y, c.offset.y, 0.01f);
    // The canvas's top left corner is the window point of its offset, round trip included.
    const Vec2 topLeft = canvas().CanvasToScreen({0, canvas().Size().y});
    EXPECT_NEAR(topLeft.x, c.offset.x, 0.01f);
    EXPECT_NEAR(topLeft.y, c.offset.y, 0.01f);
    const Vec2 back = canvas().ScreenToCanvas(canvas().CanvasToScreen({123, 456}));
    EXPECT_NEAR(back.x, 123, 0.01f);
    EXPECT_NEAR(back.y, 456, 0.01f);
  }
}

TEST_F(RectLayoutTest, TopAnchoredElementFollowsTheTopOnTallScreens) {
  auto& bar = CreateUiObject("bar", canvasObject);
  auto* rt = bar.GetComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 200};
  Screen::SetSize(540, 1170);  // taller than 9:16, width matched
  // The canvas is now 1170 / 0.5 = 2340 units tall. The bar stays at zero only if it is measured
  // from that height; against a fixed 1920 it would come out at -420.
  ExpectRect(rt->ScreenRect(), {0, 0, 540, 100});
  ExpectRect(rt->ReferenceRect(), {0, 0, 1080, 200});
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceActiveChildren) {
  auto& list = Box("list", {0, 0}, {600, 1000});
  auto& v = list.AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom. The children are therefore 600 - 10 - 20 = 570 wide and
  // begin 30 below the top.
  v.padding = {10, 20, 30, 0};
  v.spacing = 5;
  // The far-off position and the width of 50 are there to be overwritten by the group; only the
  // height of 100 survives.
  auto& a = Box("a", list, {999, 999}, {50, 100});
  auto& hidden = Box("hidden", list, {0, 0}, {50, 100});
  auto& b = Box("b", list, {0, 0}, {50, 40});
  hidden.SetActive(false);
  ui.UpdateLayout();
  // list's reference rect: x 240, y 460 (top), 600 x 1000.
  ExpectRect(a.GetComponent<RectTransform>()->ReferenceRect(), {250, 490, 570, 100});
  // b starts at 490 + 100 + 5 = 595. Had the inactive child kept its slot, it would start at 700.
  ExpectRect(b.GetComponent<RectTransform>()->ReferenceRect(), {250, 595, 570, 40});
}

TEST_F(RectLayoutTest, GridAndHorizontalGroups) {
  auto& grid = Box("grid", {0, 0}, {330, 1000});
  auto& g = grid.AddComponent<GridLayoutGroup>();
  g.cellSize = {100, 80};
  g.cellSpacing = {10, 20};
  std::vector<GameObject*> cells;
  // The 1x1 size shows that the grid sets the size from cellSize and does not keep the child's
  // own.
  for (int i = 0; i < 4; ++i) cells.push_back(&Box("c" + std::to_string(i), grid, {0, 0}, {1, 1}));
  ui.UpdateLayout();  // three fit across 330
  const Vec4 origin = grid.GetComponent<RectTransform>()->ReferenceRect();
  // Three cells and two gaps take 320 of the 330 units, and a fourth would need 430. The third
  // cell starts at 2 * (100 + 10) = 220, and the next row at 80 + 20 = 100.
  ExpectRect(cells[2]->GetComponent<RectTransform>()->ReferenceRect(),
             {origin.x + 220, origin.y, 100, 80});
  ExpectRect(cells[3]->GetComponent<RectTransform>()->ReferenceRect(),
             {origin.x, origin.y + 100, 100, 80});

  auto& row = Box("row", {0, 0}, {1000, 200});
  auto& h = row.AddComponent<HorizontalLayoutGroup>();
  h.spacing = 10;
  h.padding = {5, 0, 10, 10};
  auto& x = Box("x", row, {0, 0}, {100, 1});
  auto& y = Box("y", row, {0, 0}, {60, 1});
  ui.UpdateLayout();
  const Vec4 r = row.GetComponent<RectTransform>()->ReferenceRect();
  ExpectRect(x.GetComponent<RectTransform>()->ReferenceRect(), {r.x + 5, r.y + 10, 100, 180});
  // y starts after the padding, x and one gap: 5 + 100 + 10 = 115. Widths are kept here while
  // heights are stretched to 200 - 10 - 10 = 180, the reverse of the vertical group.
  ExpectRect(y.GetComponent<RectTransform>()->ReferenceRect(), {r.x + 115, r.y + 10, 60, 180});
}

}  // namespace
}  // namespace eng
