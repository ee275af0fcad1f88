/*
 * Builds a camera rig with two named views and takes it through a glide, a cut and requests for a
 * name it does not have. Time advances only through the World, so the glide can be inspected
 * halfway and after its end. Log output is collected in a local list to check what a missing view
 * reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/toolkit/CameraRig.h"

namespace mischief {
namespace {

bool Near(const eng::Vec3& a, const eng::Vec3& b, float eps = 1e-3f) {
  return glm::length(a - b) < eps;
}

TEST(CameraRig, BuildsAtTheFirstViewCutsAndGlidesBetweenNamedViews) {
  eng::World world;
  world.System<eng::TweenSystem>();
  std::vector<std::string> lines;
  // The sink writes into the local list by reference, so the previous sink has to be put back
  // before the test returns.
  eng::LogSink previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  eng::GameObject& stage = eng::GameObject::Create("Stage");
  const CameraView intro = CameraView::LookingAt({0, 5, -8}, {0, 1, 0});
  const CameraView play{{0, 3, -2}, {62, 0, 0}};
  CameraRig& rig =
      CameraRig::Build(stage.transform(), "StageCamera", {.fieldOfView = 40, .farClip = 60},
                       {{"Intro", intro}, {"Play", play}});
  ASSERT_TRUE(rig.camera);
  EXPECT_EQ(rig.camera->fieldOfView, 40.0f);
  EXPECT_EQ(rig.camera->farClipPlane, 60.0f);
  EXPECT_EQ(rig.camera->depth, 2.0f);
  EXPECT_EQ(rig.Current(), "Intro");
  EXPECT_TRUE(Near(rig.transform().position(), {0, 5, -8}));
  // Looking at the point: it lies straight ahead.
  const eng::Vec3 ahead = glm::normalize(eng::Vec3(0, 1, 0) - eng::Vec3(0, 5, -8));
  EXPECT_TRUE(Near(rig.transform().forward(), ahead));

  bool arrived = false;
  EXPECT_TRUE(rig.Glide("Play", 0.5f, [&] { arrived = true; }));
  // The current name changes when the glide starts, not when it arrives.
  EXPECT_EQ(rig.Current(), "Play");
  world.RunFor(0.25);
  EXPECT_FALSE(arrived);
  EXPECT_FALSE(Near(rig.transform().position(), play.position));
  // 0.25 + 0.3 = 0.55 s, just past the 0.5 s glide.
  world.RunFor(0.3);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(Near(rig.transform().position(), play.position));
  // Directions are compared instead of Euler angles because different angle triples can describe
  // the same rotation.
  EXPECT_TRUE(Near(rig.transform().forward(), eng::Euler(play.euler) * eng::VEC3_FORWARD));

  EXPECT_TRUE(rig.Cut("Intro"));
  EXPECT_TRUE(Near(rig.transform().position(), intro.position));
  // Nothing has been logged up to here, so both lines expected below come from the two Outro
  // requests.
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(rig.Cut("Outro"));
  EXPECT_FALSE(rig.Glide("Outro", 1.0f));
  // A refused cut or glide leaves the current view unchanged.
  EXPECT_EQ(rig.Current(), "Intro");
  EXPECT_EQ(lines, (std::vector<std::string>{"Camera StageCamera: no view Outro",
                                             "Camera StageCamera: no view Outro"}));
  eng::SetLogSink(previous);
}

}  // namespace
}  // namespace mischief
