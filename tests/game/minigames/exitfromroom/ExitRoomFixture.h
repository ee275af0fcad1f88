#pragma once
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/core/LevelLayouts.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"
#include "game/minigames/exitfromroom/RegisterExitFromRoom.h"
#include "game/minigames/exitfromroom/RoomLayout.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::exitfromroom::testing {

using mischief::testing::InjectedFinger;

// The game scene over a catalogue of escape-room entries (shipped rooms or rooms given as JSON
// by the test; see KindFixture). Rewarded videos last 1 s.
class ExitRoomFixture : public mischief::testing::KindFixture<ExitFromRoomStageManager> {
 protected:
  static AdStandInSettings OneSecondVideos() {
    AdStandInSettings s = FastAds();
    s.rewardedSeconds = 1.0;
    return s;
  }
  ExitRoomFixture() : KindFixture(&RegisterExitFromRoom, OneSecondVideos()) {
    world.System<eng::PhysicsWorld>();
  }

  // Registers a room given as JSON as the layout "exitfromroom/<name>".
  static void AddRoom(const std::string& name, const std::string& json) {
    LevelLayouts::Register(StageType::ExitFromRoom, name,
                           ParseLayout<RoomLayout>(json, name + ".json"));
  }
  // Starts the game scene on a room given as JSON.
  void StartRoom(const std::string& json) {
    AddRoom("test", json);
    StartLevels({"test"});
  }

  PlayerController& Player() { return *Game()._player; }
  Animal& Head() { return *Player().Head(); }
  eng::Vec3 HeadAt() { return Head().transform().position(); }

  // Steers as a finger would, through the controller's touch handlers (window pixels).
  void Steer(eng::Vec2 screenOffset) {
    Player().TouchStart(eng::Vec3(270, 480, 0));
    Player().TouchMove(eng::Vec3(270 + screenOffset.x, 480 + screenOffset.y, 0));
  }
  void Release() { Player().TouchEnd(); }
  // Steers the head towards a floor point every frame for up to `seconds`, until within 0.05.
  bool DriveTo(eng::Vec2 at, double seconds) {
    Player().TouchStart(eng::Vec3(270, 480, 0));
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (!Player().Head()) return false;
      const eng::Vec3 h = HeadAt();
      const eng::Vec2 d(at.x - h.x, at.y - h.z);
      if (glm::length(d) < 0.05f) return true;
      const eng::Vec2 dir = glm::normalize(d) * 100.0f;
      Player().TouchMove(eng::Vec3(270 + dir.x, 480 - dir.y, 0));
      Frame();
    }
    return false;
  }
};

}  // namespace mischief::exitfromroom::testing
