#include "engine/render/StaticLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

using Action = StaticLayerPlan::Action;
constexpr size_t MANY = StaticLayerPlan::MIN_TRIANGLES;

// Two draws (owners a and b) over a run of frames: each step gives the pass signature, b's look
// and what the plan must decide. Draw a never changes and carries the triangles.
struct Step {
  uint64_t pass;
  uint64_t lookB;
  Action expected;
};

void RunFrames(const std::vector<Step>& steps, const std::string& what) {
  StaticLayerPlan plan;
  int a = 0, b = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    plan.BeginFrame(steps[i].pass);
    plan.Note(&a, 0, 7, MANY);
    plan.Note(&b, 0, steps[i].lookB, 10);
    const Action got = plan.Decide();
    EXPECT_EQ(static_cast<int>(got), static_cast<int>(steps[i].expected))
        << what << ": frame " << i;
    if (got == Action::Build) plan.Built();
  }
}

TEST(StaticLayerPlanTest, DrawsJoinAfterStayingStillAndTheImageIsKeptUntilSomethingChanges) {
  const Action D = Action::Direct, B = Action::Build, R = Action::Reuse;
  // Still frames 0..3 count up; on frame 4 both draws are still (a new signature, so drawn as
  // usual), on frame 5 the signature held: the image is drawn, then reused.
  RunFrames(
      {{1, 5, D}, {1, 5, D}, {1, 5, D}, {1, 5, D}, {1, 5, D}, {1, 5, B}, {1, 5, R}, {1, 5, R}},
      "a still scene");
  // b changes once on frame 7: it leaves the layer (a new signature: drawn as usual), the rest
  // is drawn into the image again when that holds, and b rejoins only after staying still.
  RunFrames({{1, 5, D},
             {1, 5, D},
             {1, 5, D},
             {1, 5, D},
             {1, 5, D},
             {1, 5, B},
             {1, 5, R},
             {1, 6, D},
             {1, 6, B},
             {1, 6, R},
             {1, 6, R},
             {1, 6, D},
             {1, 6, B},
             {1, 6, R}},
            "one draw changes once");
  // A camera that moves every frame never builds; once it stops the image follows.
  RunFrames({{1, 5, D},
             {2, 5, D},
             {3, 5, D},
             {4, 5, D},
             {5, 5, D},
             {6, 5, D},
             {7, 5, D},
             {7, 5, B},
             {7, 5, R},
             {8, 5, D},
             {1, 5, D},
             {1, 5, B}},
            "a moving camera");
}

TEST(StaticLayerPlanTest, FewTrianglesMissedFramesAndLostImages) {
  StaticLayerPlan plan;
  int a = 0, b = 0;
  auto frame = [&](bool withB, size_t trianglesA) {
    plan.BeginFrame(1);
    plan.Note(&a, 0, 7, trianglesA);
    if (withB) plan.Note(&b, 0, 7, 10);
    const Action got = plan.Decide();
    if (got == Action::Build) plan.Built();  // as the renderer does
    return got;
  };
  // Too few still triangles to pay for the copy.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(frame(true, MANY - 11), Action::Direct) << i;
  EXPECT_EQ(frame(true, MANY - 10), Action::Build);
  EXPECT_EQ(frame(true, MANY - 10), Action::Reuse);
  // A draw missing for a frame (culled, hidden) is gone from the image and starts over: the
  // image is drawn without it, and again once it has rejoined.
  EXPECT_EQ(frame(false, MANY), Action::Direct);
  EXPECT_EQ(frame(true, MANY), Action::Build);
  for (int i = 1; i < StaticLayerPlan::STILL_FRAMES; ++i)
    EXPECT_EQ(frame(true, MANY), Action::Reuse);
  EXPECT_EQ(frame(true, MANY), Action::Direct) << "b just rejoined: a new signature";
  EXPECT_EQ(frame(true, MANY), Action::Build);
  EXPECT_EQ(frame(true, MANY), Action::Reuse);
  plan.Invalidate();
  EXPECT_EQ(frame(true, MANY), Action::Build);
  // Draws without an owner, or seen twice in a frame, are never still.
  plan.BeginFrame(1);
  EXPECT_FALSE(plan.Note(nullptr, 0, 7, MANY));
  EXPECT_TRUE(plan.Note(&a, 0, 7, MANY));
  EXPECT_FALSE(plan.Note(&a, 0, 7, MANY));
}

}  // namespace
}  // namespace eng
