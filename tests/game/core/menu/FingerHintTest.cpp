/*
 * Checks that a finger hint on a canvas keeps its tip over a point in the 3D world. Expected
 * positions come from projecting the world point through the same camera, and are compared in
 * window pixels with the top centre of the hint's rectangle. One test moves the camera under a
 * resting hint, the other samples a slide between two points part of the way.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/FingerHint.h"
#include "game/core/UiKit.h"

namespace mischief {
namespace {

// A camera looking at the origin and a tutorial canvas with the game's finger hint.
class FingerHintTest : public ::testing::Test {
 protected:
  FingerHintTest() {
    eng::Screen::SetSize(540, 960);
    world.System<eng::UiSystem>();
    camGo.transform().SetPosition(eng::Vec3(0, 0, -10));
    cam = &camGo.AddComponent<eng::Camera>();
    eng::GameObject& canvas = UiKit::CreateCanvas("TutorialCanvas", 5);
    hint = &FingerHint::Create(UiKit::CreateFullScreen("Hints", canvas), *cam);
  }
  // The fingertip in window pixels: the top centre of the hint.
  eng::Vec2 Tip() const {
    const eng::Vec4 r = hint->gameObject().GetComponent<eng::RectTransform>()->ScreenRect();
    return {r.x + r.z / 2, r.y};
  }
  void ExpectTipOver(const eng::Vec3& world) const {
    const eng::Vec3 s = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(Tip().x, s.x, 0.5f);
    EXPECT_NEAR(Tip().y, s.y, 0.5f);
  }

  eng::World world;
  // Its initialiser creates an object, so it must stay declared after world, which has to exist by
  // then.
  eng::GameObject& camGo = eng::GameObject::Create("Camera");
  eng::Camera* cam = nullptr;
  FingerHint* hint = nullptr;
};

TEST_F(FingerHintTest, ItsTipSitsOverTheWorldPointAndFollowsTheCamera) {
  EXPECT_FALSE(hint->gameObject().activeSelf());  // made hidden
  const eng::Vec3 p(2.0f, -1.5f, 0.0f);
  hint->PlaceAt(p);
  EXPECT_TRUE(hint->gameObject().activeSelf());
  ExpectTipOver(p);
  camGo.transform().SetPosition(eng::Vec3(1, 1, -10));
  world.Frame();
  ExpectTipOver(p);
  hint->Hide();
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

TEST_F(FingerHintTest, ItSlidesAlongOnceASecondThenRests) {
  // The slide repeats every second and runs at 1.3 times the pace, capped at 1. So 0.5 gives 0.65,
  // 0.8 would give 1.04 and rests at 1, and 3.25 keeps only its 0.25 and gives 0.325.
  struct Case {
    double t;
    float k;
  } cases[] = {{0.0, 0.0f}, {0.5, 0.65f}, {0.75, 0.975f},
               {0.8, 1.0f}, {0.99, 1.0f}, {3.25, 0.325f}};
  for (const Case& c : cases) EXPECT_NEAR(FingerHint::SlideAt(c.t), c.k, 1e-4f) << c.t;

  const eng::Vec3 from(-2, 0, 0), to(2, 0, 0);
  hint->Slide(from, to);
  world.RunFor(0.5);
  // Taken from the world's clock, not from the 0.5 asked for, because the hint follows the time
  // actually reached in whole frames.
  const float k = FingerHint::SlideAt(world.clock.Time());
  ASSERT_GT(k, 0.0f);
  ASSERT_LT(k, 1.0f);
  ExpectTipOver(from + (to - from) * k);
}

}  // namespace
}  // namespace mischief
