/*
 * Exercises the eyes component on a face with no controller: where it looks, how its lids move and
 * how it blinks on its own. Results are read back as shape weights from 0 to 100. Gaze weights are
 * read straight after the call, while lid movement needs frames to pass, which Run supplies at 60
 * a second.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/FaceEyes.h"

namespace mischief {
namespace {

using eng::Vec3;

class FaceEyesTest : public ::testing::Test {
 protected:
  FaceEyesTest() {
    world.System<eng::TweenSystem>();
    ch = CharacterBuilder().Controller(nullptr).Build("Face");
    eyes = &FaceEyes::AddTo(ch);
  }
  float W(std::string_view shape) const { return ch.FaceWeight(shape); }
  void Run(double seconds) {
    for (int i = 0; i < int(seconds * 60.0 + 0.5); ++i) world.Frame();
  }
  eng::World world;
  Character ch;
  FaceEyes* eyes = nullptr;
};

TEST_F(FaceEyesTest, FindsTheShapesTheFaceGamesNameAndLooksAtThePointFromTheEyes) {
  ASSERT_TRUE(eyes->HasShapes());
  EXPECT_NEAR(eyes->EyePoint().y, ch.face->transform().position().y, 1e-4f);
  struct Case {
    Vec3 offset;  // from the eyes, in the character's frame
    float up, down, right, left;
  };
  // The offset's direction counts, not its length: (0, -2, 0) gives 100 down, while (0.6, 0.8, 0)
  // splits into 60 right and 80 up. A point straight ahead leaves the four weights at 0.
  const Case cases[] = {
      {{0, 1, 0}, 100, 0, 0, 0},  {{0, -2, 0}, 0, 100, 0, 0},      {{3, 0, 0}, 0, 0, 100, 0},
      {{-1, 0, 0}, 0, 0, 0, 100}, {{0.6f, 0.8f, 0}, 80, 0, 60, 0}, {{0, 0, 1}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    eyes->SetEyeMovement(eyes->EyePoint() + c.offset);
    EXPECT_NEAR(W("look up"), c.up, 1e-3f);
    EXPECT_NEAR(W("look down"), c.down, 1e-3f);
    EXPECT_NEAR(W("look right"), c.right, 1e-3f);
    EXPECT_NEAR(W("look left"), c.left, 1e-3f);
  }
  // Turned half round, the character's right is the world's -x: the eyes still follow.
  ch.root->transform().SetEulerAngles(Vec3(0, 180, 0));
  eyes->SetEyeMovement(eyes->EyePoint() + Vec3(-1, 0, 0));
  EXPECT_NEAR(W("look right"), 100.0f, 1e-3f);
  // Unnormalised, scaled: a point 5 cm aside at gain 7 looks 35 % that way.
  ch.root->transform().SetEulerAngles(Vec3(0));
  eyes->SetEyeMovementScaled(eyes->EyePoint() + Vec3(0.05f, 0, 0), 7.0f);
  EXPECT_NEAR(W("look right"), 35.0f, 1e-2f);
}

TEST_F(FaceEyesTest, TheLidsCloseInAFifthOpenInAHalfAndABlinkHoldsBetween) {
  const char* lids[] = {"EYERdown BLINK", "EYELdown BLINK", "EYERup BLINK", "EYELup BLINK"};
  eyes->CloseEye();
  // Halfway through the 0.2 s closing; the next run brings the total to 13 frames, about 0.217 s,
  // just past its end.
  Run(0.1);
  EXPECT_NEAR(W(lids[0]), 50.0f, 5.0f);
  Run(0.12);
  for (const char* l : lids) EXPECT_FLOAT_EQ(W(l), 100.0f);
  eyes->OpenEye();
  Run(0.25);
  EXPECT_NEAR(W(lids[2]), 50.0f, 5.0f);
  Run(0.27);
  for (const char* l : lids) EXPECT_FLOAT_EQ(W(l), 0.0f);
  eyes->Blink();
  Run(0.28);  // shut since 0.2 s, held to 0.35 s
  EXPECT_FLOAT_EQ(W(lids[1]), 100.0f);
  // The opening takes 0.5 s from 0.35 s on, so it ends at 0.85 s; by now about 0.88 s have passed.
  Run(0.6);
  EXPECT_FLOAT_EQ(W(lids[1]), 0.0f);
}

TEST_F(FaceEyesTest, ABlinkingFaceBlinksEveryOneAndAHalfToFiveSecondsUntilItEnds) {
  eyes->autoBlink = true;
  int blinks = 0;
  bool shut = false;
  double last = -1.0, shortest = 1e9, longest = 0.0;
  for (int f = 0; f < 60 * 40; ++f) {
    world.Frame();
    const bool now = eyes->Lids() > 99.0f;
    // Counts the moment the lids become shut, not the frames they stay so, and measures the gaps
    // between those moments.
    if (now && !shut) {
      const double t = world.clock.Time();
      if (last >= 0) {
        shortest = std::min(shortest, t - last);
        longest = std::max(longest, t - last);
      }
      last = t;
      ++blinks;
    }
    shut = now;
  }
  EXPECT_GE(blinks, 8);
  // The margins cover timing: 0.02 s is a little over one frame, and 0.9 s leaves room for the
  // blink itself, about 0.85 s, on top of the wait.
  EXPECT_GE(shortest, 1.5 - 0.02);
  EXPECT_LE(longest, 5.0 + 0.9);
  eyes->isEnd = true;
  // Lets a blink already under way finish before the lids are watched.
  Run(1.0);
  const int before = blinks;
  for (int f = 0; f < 60 * 8; ++f) {
    world.Frame();
    EXPECT_LT(eyes->Lids(), 99.0f);
  }
  EXPECT_EQ(blinks, before);
}

}  // namespace
}  // namespace mischief
