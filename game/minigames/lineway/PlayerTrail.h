#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/minigames/lineway/LineWayPlayer.h"

namespace mischief::lineway {

// A character with the path it is to walk, and whether that path reached its goal.
struct PlayerTrail {
  eng::Ref<Player> _player;
  std::vector<eng::Vec3> _trail;
  bool _hasReachedGoal = false;

  Player* GetPlayer() const { return _player.Get(); }
  const std::vector<eng::Vec3>& Trail() const { return _trail; }
  bool HasReachedGoal() const { return _hasReachedGoal; }
};

}  // namespace mischief::lineway
