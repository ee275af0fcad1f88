/*
 * Compares the scale that script coordinates use with the factor of an adaptive canvas over tall,
 * square and wide windows, and checks that a point sent to the window and back keeps its x.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/automation/ReferenceSpace.h"

namespace mischief {
namespace {

// Script coordinates must land where the game's canvases draw, whatever the window.
TEST(ReferenceSpace, AgreesWithTheGameCanvasForAnyWindowShape) {
  eng::World world;
  eng::GameObject& go = eng::GameObject::Create("Canvas");
  auto& canvas = go.AddComponent<eng::Canvas>();
  canvas.SetAdaptive();
  const int sizes[][2] = {{540, 960}, {1080, 1920}, {1080, 1080}, {400, 1200}, {1920, 1080}};
  for (const auto& s : sizes) {
    eng::Screen::SetSize(s[0], s[1]);
    EXPECT_FLOAT_EQ(ReferenceSpace::Scale(), canvas.ScaleFactor()) << s[0] << "x" << s[1];
    const eng::Vec2 p = ReferenceSpace::ToWindow({540.0f, 960.0f});
    EXPECT_NEAR(ReferenceSpace::ToReference(p).x, 540.0f, 1e-3f);
  }
  // At half the reference size the scale is 0.5, so the far corner (1080, 1920) lands on (540,
  // 960).
  eng::Screen::SetSize(540, 960);
  EXPECT_EQ(ReferenceSpace::ToWindow({1080.0f, 1920.0f}), eng::Vec2(540.0f, 960.0f));
}

}  // namespace
}  // namespace mischief
