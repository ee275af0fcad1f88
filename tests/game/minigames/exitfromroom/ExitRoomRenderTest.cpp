#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "ExitRoomFixture.h"
#include "engine/scene/Camera.h"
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
  StartWith({"room01"});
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

TEST_F(ExitRoomRender, EveryShippedRoom) {
  for (int n = 1; n <= 6; ++n) {
    events.clear();
    const std::string room = "room0" + std::to_string(n);
    StartWith({room});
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
