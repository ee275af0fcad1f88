#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "ExitRoomFixture.h"
#include "engine/scene/Camera.h"
#include "game/core/Stores.h"
#include "game/minigames/exitfromroom/AnimalBuilder.h"
#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::exitfromroom::testing {
namespace {

// Renders each shipped room of the real game scene offscreen and writes PNGs to look at (not
// compared with goldens): the room as it opens, and the bot's run part way and near its end.
class ExitRoomRender : public mischief::testing::OffscreenRender<ExitRoomFixture> {
 protected:
  void Save(const std::string& file) {
    SaveTo(std::string(MISCHIEF_EXITROOM_OUT_DIR) + "/" + file);
  }
};

// All twelve animals in a row, close up, beside the first room.
TEST_F(ExitRoomRender, AnimalLineUp) {
  StartLevels({"room01"});
  eng::GameObject& row = eng::GameObject::Create("LineUp");
  row.transform().SetPosition(eng::Vec3(20, 0, 0));
  for (int i = 0; i < ANIMAL_TYPE_COUNT; ++i) {
    Animal& a = BuildAnimal(static_cast<AnimalType>(i), &row.transform(), "A");
    a.transform().SetLocalPosition(eng::Vec3((i % 4) * 0.3f - 0.45f, 0, (i / 4) * -0.32f + 0.3f));
    a.transform().SetLocalEulerAngles(eng::Vec3(0, 200, 0));
    a.rigidbody->SetKinematic(true);
    a.Play(i % 2 ? "Run" : "Idle");
  }
  eng::GameObject& cam = eng::GameObject::Create("CloseUp");
  cam.transform().SetPosition(eng::Vec3(20, 1.9f, -1.5f));
  cam.transform().LookAt(eng::Vec3(20, 0, 0));
  auto& c = cam.AddComponent<eng::Camera>();
  c.depth = 50;
  c.fieldOfView = 40;
  c.backgroundColor = eng::Color(0.22f, 0.42f, 0.26f, 1);
  world.RunFor(0.3);
  Save("exitroom_animals.png");
}

// The same room at levels 1 to 5: the ground and the exit take the level's colour theme, two
// levels to a theme.
TEST_F(ExitRoomRender, TheColourThemeFollowsTheLevel) {
  std::vector<std::array<int, 3>> ground;
  for (int level = 1; level <= 5; ++level) {
    SettingsStore().SetInt("ClearedLevel", level - 1);
    events.clear();
    StartLevels({"room01"});
    world.RunFor(0.6);
    const eng::PixelImage img = Draw();
    EXPECT_TRUE(eng::SavePng(img, std::string(MISCHIEF_EXITROOM_OUT_DIR) + "/exitroom_level" +
                                      std::to_string(level) + ".png"));
    const uint8_t* p = img.Pixel(12, img.height / 2);  // the lawn left of the room
    ground.push_back({p[0], p[1], p[2]});
  }
  EXPECT_EQ(ground[0], ground[1]);
  EXPECT_EQ(ground[2], ground[3]);
  EXPECT_NE(ground[0], ground[2]);
  EXPECT_NE(ground[2], ground[4]);
  EXPECT_NE(ground[0], ground[4]);
  // Level 1 keeps the room's own lawn (0.22, 0.42, 0.26 before the light): green above all.
  EXPECT_GT(ground[0][1], ground[0][0]);
  EXPECT_GT(ground[0][1], ground[0][2]);
}

TEST_F(ExitRoomRender, EveryShippedRoom) {
  for (int n = 1; n <= 6; ++n) {
    events.clear();
    const std::string room = "room0" + std::to_string(n);
    StartLevels({room});
    world.RunFor(0.6);
    Save("exitroom_" + room + "_1_start.png");
    auto bot = AutoplayRegistry::Create("ExitFromRoom");
    InjectedFinger finger(world);
    int frames = 0;
    bool mid = false;
    while (!Game().Finished() && frames < 60 * 90) {
      bot->Step(world, finger);
      world.Frame();
      finger.AfterFrame();
      ++frames;
      if (!mid && frames == 60 * 5) {
        Save("exitroom_" + room + "_2_run.png");
        mid = true;
      }
    }
    world.RunFor(0.3);
    Save("exitroom_" + room + "_3_end.png");
  }
}

}  // namespace
}  // namespace mischief::exitfromroom::testing
