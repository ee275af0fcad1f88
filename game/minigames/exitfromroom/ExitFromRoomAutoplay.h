#pragma once
#include <cmath>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/minigames/exitfromroom/Electrical.h"
#include "game/minigames/exitfromroom/ElectricalSwitch.h"
#include "game/minigames/exitfromroom/Hunter.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/Pitfall.h"
#include "game/minigames/exitfromroom/Pusher.h"
#include "game/minigames/exitfromroom/RoomLayout.h"
#include "game/minigames/exitfromroom/Switcher.h"
#include "game/toolkit/PlanGrid.h"

namespace mischief::exitfromroom {

class ExitFromRoomGameManager;

// The bot. It reads the room's layout and the live state of its doors, currents, trapdoors and
// push bars, plans a path on a fine grid from the head to the next waypoint of the room's
// route (then to the exit), and leads the line along it with one held finger. Before each
// step it predicts every hunter's patrol for the next moments and the line's positions along
// the path: while moving on would come into a sight fan, and standing still would not, it
// lifts the finger and waits.
class ExitFromRoomAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;
  // Leads the line straight into the first hunter's sight, never waiting for it to look away.
  bool PlayToLose() override {
    lose_ = true;
    return true;
  }

  // The cell size of the planning grid, in world units.
  static constexpr float CELL = 0.05f;

 private:
  // The planning grid, with the room's rectangles blocked by a margin.
  struct Grid : PlanGrid {
    void Mark(const FloorRect& r, float margin) { MarkRect({r.x, r.z}, {r.w, r.d}, margin); }
  };

  void Reset(const ExitFromRoomGameManager& game, const RoomLayout& room);
  void FindPieces(eng::World& world);
  Grid LiveGrid() const;
  std::vector<eng::Vec2> Plan(const Grid& g, eng::Vec2 from, eng::Vec2 to) const;
  bool SwitchSoonPressed(const Switcher* s) const;
  void MapExposure();
  float Exposure(eng::Vec2 p) const;
  bool SeenPoint(size_t n, eng::Vec2 p) const;
  void BuildLine(const std::vector<eng::Vec2>& path);
  bool Danger(size_t n, size_t k) const;
  bool Sees(size_t n, size_t k) const;
  size_t SeenAt(size_t m) const;
  bool Hidden(eng::Vec2 eye, eng::Vec2 p, float dist) const;
  void PredictHunters();
  void Release(AutoplayFinger& finger);

  struct HunterForecast {
    eng::Ref<Hunter> hunter;
    std::vector<PatrolState> poses;  // one per forecast step
  };
  std::vector<HunterForecast> poses_;
  std::vector<eng::Vec2> line_;
  float headAt_ = 0, lineLength_ = 0, pathEnd_ = 0;
  bool toExit_ = false;
  std::vector<float> exposure_;
  int exposureNx_ = 0, exposureNz_ = 0;
  mutable std::vector<unsigned char> memo_;  // Danger by (n, k): 0 unknown, 1 clear, 2 seen
  eng::Ref<ExitFromRoomGameManager> game_;
  const RoomLayout* room_ = nullptr;
  Grid base_;
  // The room's moving pieces, found once a level (a search of the scene each frame was most of
  // the bot's time), inactive ones too, since a piece may be switched on later.
  std::vector<eng::Ref<LockedDoor>> doors_;
  std::vector<eng::Ref<Pitfall>> pitfalls_;
  std::vector<eng::Ref<Electrical>> currents_;
  std::vector<eng::Ref<ElectricalSwitch>> switches_;
  std::vector<eng::Ref<Pusher>> pushers_;
  size_t waypoint_ = 0;
  int frame_ = 0;
  std::vector<eng::Vec2> path_;
  eng::Vec2 anchor_{0.0f};
  bool pressed_ = false;
  eng::Vec2 lastAt_{0.0f};
  int stillFrames_ = 0;
  bool lose_ = false;
};

}  // namespace mischief::exitfromroom
