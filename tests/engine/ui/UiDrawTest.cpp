/*
 * These tests look at the geometry the UI produces, without drawing it. Some call BuildMesh on one
 * image to measure its shape, others collect the UI into a batch and check its vertices, draws and
 * clip boxes, and the best-fit test asks a Text for its layout. The last one reads the batch kept
 * by the UI system, which follows world frames. Positions are in window pixels with y down, so
 * sizes given in reference units appear halved.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

using UiDrawTest = UiFixture;

// Sums the triangles from their cross products. The absolute value makes the winding irrelevant,
// and triangles that overlap count twice, so a mesh that covers some part twice shows up as too
// large. An empty index list gives zero.
float Area(const std::vector<Vertex2D>& v, const std::vector<uint32_t>& idx) {
  float a = 0.0f;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vec2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

// The area is a fraction of the whole image. The bounds are not looked at when the fill is zero,
// as there is nothing to bound.
struct FillCase {
  Image::FillMethod method;
  bool clockwise;
  float fill;
  float areaFraction;
  Vec4 bounds;  // expected screen box of the vertices: x0, y0, x1, y1
};

TEST_F(UiDrawTest, FillAmountCutsTheImage) {
  // 400x400 reference at the centre: window box 170..370 x 380..580, centre 270, 480.
  using F = Image::FillMethod;
  // Radial fills start at the top. An eighth of a turn clockwise reaches the top right corner and
  // leaves a triangle of 100 * 100 / 2 = 5000, an eighth of 40000. In a square, area matches the
  // fill only at multiples of an eighth; a radial fill of 0.1 would cover about 0.09.
  const FillCase cases[] = {
      {F::Radial360, true, 0.0f, 0.0f, {0, 0, 0, 0}},
      {F::Radial360, true, 0.25f, 0.25f, {270, 380, 370, 480}},   // top right quarter
      {F::Radial360, false, 0.25f, 0.25f, {170, 380, 270, 480}},  // top left quarter
      {F::Radial360, true, 0.125f, 0.125f, {270, 380, 370, 480}},
      {F::Radial360, true, 0.625f, 0.625f, {170, 380, 370, 580}},  // to the top left corner
      {F::Radial360, true, 1.0f, 1.0f, {170, 380, 370, 580}},
      {F::Horizontal, true, 0.25f, 0.25f, {170, 380, 220, 580}},
      {F::Vertical, true, 0.5f, 0.5f, {170, 480, 370, 580}},  // from the bottom
  };
  auto& go = Box("fill", {0, 0}, {400, 400});
  auto& img = *go.GetComponent<Image>();
  img.type = Image::Type::Filled;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.fill));
    // One image serves all the rows, so each row sets all three fill fields and inherits nothing
    // from the row before.
    img.fillMethod = c.method;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.fill;
    std::vector<Vertex2D> v;
    std::vector<uint32_t> idx;
    img.BuildMesh(canvas(), Color(1), v, idx);
    EXPECT_NEAR(Area(v, idx), c.areaFraction * 200 * 200, 0.5f);
    // Without vertices the bounds below would keep their starting values of plus and minus 1e9, so
    // the row ends here.
    if (c.fill == 0.0f) {
      EXPECT_TRUE(idx.empty());
      continue;
    }
    Vec2 lo(1e9f), hi(-1e9f);
    // Going through the indices counts just the vertices that triangles use; a stray unused one
    // cannot widen the box.
    for (uint32_t i : idx) {
      lo = glm::min(lo, v[i].position);
      hi = glm::max(hi, v[i].position);
    }
    EXPECT_NEAR(lo.x, c.bounds.x, 0.01f);
    EXPECT_NEAR(lo.y, c.bounds.y, 0.01f);
    EXPECT_NEAR(hi.x, c.bounds.z, 0.01f);
    EXPECT_NEAR(hi.y, c.bounds.w, 0.01f);
    // uv follows position: the sprite is cut, not squeezed.
    for (const Vertex2D& p : v) {
      // A quarter horizontal fill ends at x 220, where u has to be 50 / 200 = 0.25. A squeezed
      // sprite would have 1 there.
      EXPECT_NEAR(p.uv.x, (p.position.x - 170) / 200, 1e-4f);
      EXPECT_NEAR(p.uv.y, (p.position.y - 380) / 200, 1e-4f);
    }
  }
}

TEST_F(UiDrawTest, RoundedCornersCutTheCornersOnly) {
  auto& go = Box("pill", {0, 0}, {400, 200});  // 200 x 100 px
  auto& img = *go.GetComponent<Image>();
  img.cornerRadius = 60;  // 30 px
  img.cornerSegments = 32;
  std::vector<Vertex2D> v;
  std::vector<uint32_t> idx;
  img.BuildMesh(canvas(), Color(1), v, idx);
  const float r = 30;
  // Four corner squares of r * r lose what a full circle of radius r leaves uncovered: (4 - pi) *
  // 900, about 773 of 20000. The tolerance leaves room for arcs made of straight segments, which
  // cut slightly inside the circle.
  EXPECT_NEAR(Area(v, idx), 200 * 100 - (4 - 3.14159265f) * r * r, 5.0f);
  img.cornerRadius = 1000;  // clamped to a half-height: a stadium
  // Emptied so that the second area is measured on the second mesh alone.
  v.clear();
  idx.clear();
  img.BuildMesh(canvas(), Color(1), v, idx);
  // The limit is half of the 100 pixel height, so r is 50 and about 2146 is lost.
  EXPECT_NEAR(Area(v, idx), 200 * 100 - (4 - 3.14159265f) * 50 * 50, 10.0f);
  for (const Vertex2D& p : v) {  // never outside the box
    EXPECT_GE(p.position.x, 170 - 1e-3f);
    EXPECT_LE(p.position.x, 370 + 1e-3f);
  }
}

TEST_F(UiDrawTest, DrawsInHierarchyOrderWithGroupAlphaAndPreservedAspect) {
  auto tex = Texture::Create(200, 100);
  auto& back = Box("back", {0, 0}, {400, 400});
  back.GetComponent<Image>()->color = Color(1, 0, 0, 1);
  auto& panel = Box("panel", {0, 0}, {400, 400});
  // The group sits on the panel, so its alpha has to reach both the panel's own image and the icon
  // below it.
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& icon = Box("icon", panel, {0, 0}, {400, 400});
  auto& iconImg = *icon.GetComponent<Image>();
  iconImg.sprite.texture = tex;
  iconImg.preserveAspect = true;
  auto& gone = Box("gone", {0, 0}, {400, 400});
  gone.AddComponent<CanvasGroup>().alpha = 0.0f;

  Batch2D batch;
  ui.BuildBatch(batch);
  const auto& v = batch.vertices();
  // Each image is a quad of four vertices, so 0, 4 and 8 are the first vertices of back, panel and
  // icon. The assert stops the test before a shorter list is indexed.
  ASSERT_EQ(v.size(), 12u);  // back, panel, icon; the faded-out one draws nothing
  EXPECT_EQ(v[0].color, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(v[4].color.a, 0.5f);
  EXPECT_FLOAT_EQ(v[8].color.a, 0.5f);
  // back and panel have no texture and share one draw; the icon's texture starts the second.
  ASSERT_EQ(batch.draws().size(), 2u);
  EXPECT_EQ(batch.draws()[1].texture, tex);
  // 2:1 sprite in a square: full width, half height, centred.
  EXPECT_NEAR(v[8].position.x, 170, 0.01f);
  // At 200 pixels wide, a 2:1 sprite is 100 high, which around the centre at 480 gives 430 to 530.
  EXPECT_NEAR(v[8].position.y, 430, 0.01f);
  EXPECT_NEAR(v[10].position.y, 530, 0.01f);
}

TEST_F(UiDrawTest, ValuesAreAnimatableByName) {
  auto& go = Box("bar", {0, 0}, {100, 100});
  auto& group = go.AddComponent<CanvasGroup>();
  // The pointer leads to the real member, so the test can tell a value stored in the right field
  // from one that merely reads back under the same name.
  struct Case {
    const char* property;
    float value;
    float* field;
  };
  auto& img = *go.GetComponent<Image>();
  auto& rt = *go.GetComponent<RectTransform>();
  const Case cases[] = {{"color.a", 0.25f, &img.color.a},
                        {"fillAmount", 0.5f, &img.fillAmount},
                        {"alpha", 0.75f, &group.alpha},
                        {"anchoredPosition.y", 42.0f, &rt.anchoredPosition.y},
                        {"sizeDelta.x", 300.0f, &rt.sizeDelta.x}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // The first component that knows the name takes it, as animation clips look it up.
    bool taken = false;
    // The loop ends at the first taker, so a component later in the list is not asked for a name
    // that was already handled.
    for (auto* a : go.GetComponents<Animatable>())
      if (a->SetAnimatedFloat(c.property, c.value)) {
        taken = true;
        float back = 0.0f;
        EXPECT_TRUE(a->GetAnimatedFloat(c.property, back));
        EXPECT_EQ(back, c.value);
        break;
      }
    EXPECT_TRUE(taken);
    EXPECT_EQ(*c.field, c.value);
  }
  // An unknown name has to be refused, because the lookup moves on to the next component only on
  // false.
  EXPECT_FALSE(img.SetAnimatedFloat("blendShape.Smile", 1.0f));
}

TEST_F(UiDrawTest, MaskCanHideItsOwnGraphic) {
  auto& view = Box("view", {0, 0}, {400, 400});
  view.AddComponent<Mask>().showMaskGraphic = false;
  Box("child", view, {0, 0}, {100, 100});
  Batch2D batch;
  ui.BuildBatch(batch);
  // The one remaining quad is the child's. The view's image is left out of the batch but still
  // sets the clip, whose width is 400 units at half scale.
  ASSERT_EQ(batch.draws().size(), 1u);
  EXPECT_EQ(batch.vertices().size(), 4u);
  EXPECT_NEAR(batch.draws()[0].clip.z, 200, 0.01f);
  // It still catches touches.
  EXPECT_EQ(events.RaycastUi(At({150, 150})).front().object.Get(), &view);
}

TEST_F(UiDrawTest, TextElementDrawsGlyphsScaledWithTheCanvas) {
  auto& label = CreateUiObject("Title", canvasObject);
  label.GetComponent<RectTransform>()->sizeDelta = {800, 200};
  auto& text = label.AddComponent<Text>();
  text.text = "Level 12";
  text.fontSize = 100;
  text.color = Color(0, 0, 1, 1);
  Batch2D batch;
  ui.BuildBatch(batch);
  ASSERT_EQ(batch.draws().size(), 1u);
  EXPECT_TRUE(batch.draws()[0].alphaMask);
  ASSERT_NE(batch.draws()[0].texture, nullptr);
  EXPECT_EQ(batch.vertices().size(), 7u * 4u);  // the space draws nothing
  Vec2 lo(1e9f), hi(-1e9f);
  for (const Vertex2D& p : batch.vertices()) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
    EXPECT_EQ(p.color, Color(0, 0, 1, 1));
  }
  // 100 reference units are 50 px here: capitals are ~73% of the em; centred in the box.
  EXPECT_NEAR(hi.y - lo.y, 50 * 0.73f, 3.0f);
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, 270, 2.0f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, 480, 6.0f);

  // Doubling the element's scale doubles the glyphs.
  label.transform().SetLocalScale({2, 2, 1});
  // A second batch keeps the larger glyphs apart from the first ones, whose bounds are still
  // needed for the comparison.
  Batch2D big;
  ui.BuildBatch(big);
  Vec2 lo2(1e9f), hi2(-1e9f);
  for (const Vertex2D& p : big.vertices()) {
    lo2 = glm::min(lo2, p.position);
    hi2 = glm::max(hi2, p.position);
  }
  EXPECT_NEAR(hi2.y - lo2.y, 2 * (hi.y - lo.y), 2.0f);
}

TEST_F(UiDrawTest, TextShadowAndOutlineDrawUnderTheText) {
  auto& label = CreateUiObject("Coins", canvasObject);
  label.GetComponent<RectTransform>()->sizeDelta = {400, 100};
  auto& text = label.AddComponent<Text>();
  // One letter means four vertices per copy, so the copy with number n begins at vertex 4 * n and
  // the text, the tenth, at 36.
  text.text = "I";
  text.color = Color(1, 1, 1, 0.5f);
  text.shadowOffset = {4, -6};  // right and down, in reference units
  text.outlineWidth = 2;
  Batch2D batch;
  ui.BuildBatch(batch);
  const auto& v = batch.vertices();
  ASSERT_EQ(v.size(), 10u * 4u);  // shadow, eight outline copies, the text last
  const Vec2 main = v[36].position;
  EXPECT_NEAR(v[0].position.x - main.x, 2.0f, 1e-3f);  // half scale: 4 units are 2 px
  // The offset is given with y up and the window has y down, so -6 units become +3 pixels.
  EXPECT_NEAR(v[0].position.y - main.y, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(v[0].color.a, 0.25f);  // the shadow fades with the text
  EXPECT_EQ(v[36].color, Color(1, 1, 1, 0.5f));
  float spread = 0.0f;
  // Vertices 4 to 32 are the first corners of the outline copies. The farthest one sideways must
  // be the outline width away, 2 units or 1 pixel.
  for (int i = 1; i < 9; ++i) spread = std::max(spread, std::abs(v[i * 4].position.x - main.x));
  EXPECT_NEAR(spread, 1.0f, 1e-3f);
}

TEST_F(UiDrawTest, TextBestFitShrinksIntoItsBox) {
  auto& label = CreateUiObject("Fit", canvasObject);
  label.GetComponent<RectTransform>()->sizeDelta = {300, 100};
  auto& text = label.AddComponent<Text>();
  text.text = "Collect all the coins";
  text.fontSize = 140;
  // With wrapping off, the long line cannot break, so shrinking is the only way to fit the width.
  text.wrap = false;
  text.bestFit = true;
  const TextLayout lay = text.Layout(canvas());
  EXPECT_LE(lay.size.x, 150.0f + 0.01f);  // 300 reference units are 150 px
  // 140 units would be 70 pixels, so anything below that shows the text did shrink. The lower
  // limit catches a fit that collapses to a tiny size.
  EXPECT_LT(lay.fontSize, 70.0f);
  EXPECT_GT(lay.fontSize, 10.0f);
}

// A screen that changes while the clock stands still (an ad card's countdown) is drawn anew.
TEST_F(UiDrawTest, FrameBatchFollowsChangesWhileTheClockIsPaused) {
  GameObject& box = Box("Box", Vec2(0), Vec2(200, 200));
  world.Frame();
  const size_t before = ui.FrameBatch().vertices().size();
  world.clock.SetPaused(true);
  // The new box is added while paused, so it can reach the batch only if the batch is rebuilt
  // without the clock moving on.
  Box("Close", Vec2(300, 600), Vec2(100, 100));
  world.Frame();
  EXPECT_GT(ui.FrameBatch().vertices().size(), before);
  box.SetActive(false);
  world.Frame();
  // Close is still there and has as many vertices as Box had, so the count returns to its first
  // value and not to zero.
  EXPECT_EQ(ui.FrameBatch().vertices().size(), before);
  // The two frames run under pause were not counted. A batch cached by frame count would therefore
  // have stayed stale in both checks above.
  EXPECT_EQ(world.clock.FrameCount(), 1);
}

}  // namespace
}  // namespace eng
