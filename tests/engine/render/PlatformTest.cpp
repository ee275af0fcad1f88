/*
 * Checks the window and renderer where no display is involved: a headless window that carries only
 * a size, a renderer started without a GL context, and the conversion of touch coordinates into
 * pointer events.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

namespace eng {
namespace {

TEST(PlatformTest, HeadlessOpensNoVideoAndNoGL) {
  Window w;
  WindowOptions o;
  o.mode = WindowMode::Headless;
  o.width = 300;
  o.height = 600;
  std::string err;
  ASSERT_TRUE(w.Open(o, &err)) << err;
  EXPECT_TRUE(w.isOpen());
  EXPECT_FALSE(w.hasGL());
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_TRUE(w.PollEvents());
  EXPECT_FALSE(w.SaveScreenshot("/tmp/never-written.png"));
  // Open wrote the size into the global Screen, which outlives the window, so later tests in this
  // process get 540 by 960 again.
  Screen::SetSize(540, 960);
}

TEST(PlatformTest, RendererWithoutContextFailsCleanly) {
  Renderer r;
  std::string err;
  EXPECT_FALSE(r.Init(&err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(r.initialized());
  Batch2D batch;
  batch.AddQuad(Vec2(0), Vec2(10), Color(1));
  r.DrawBatch2D(batch);  // no context: a no-op, not a crash
  EXPECT_TRUE(r.ReadPixels().rgba.empty());
}

TEST(PlatformTest, TouchLandsInDrawablePixelsWithIdsApartFromTheMouse) {
  // Touch positions come in as fractions of the drawable: 0.25 * 1080 = 270 and 0.5 * 1920 = 960.
  const PointerEvent e = Window::TouchToPointer(0, PointerAction::Move, 0.25f, 0.5f, 1080, 1920);
  EXPECT_EQ(e.position, Vec2(270, 960));
  EXPECT_EQ(e.action, PointerAction::Move);
  EXPECT_NE(e.id, 0);  // 0 is the mouse
  EXPECT_NE(Window::TouchToPointer(1, PointerAction::Down, 0, 0, 1, 1).id, e.id);
}

}  // namespace
}  // namespace eng
