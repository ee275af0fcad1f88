#pragma once
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Math.h"
#include "engine/time/Scheduler.h"
#include "game/minigames/lineway/LineWayPlayer.h"

namespace mischief::lineway {

class LineWayGameManager;

// Sends the characters along their paths: on every list the manager hands out (OnTrailEnded),
// each character walks its path; a guard contact or a restart stops it. A plain object that the
// manager owns; its subscriptions end with it.
class FollowManager {
 public:
  explicit FollowManager(LineWayGameManager& stageManager);
  ~FollowManager();
  FollowManager(const FollowManager&) = delete;
  FollowManager& operator=(const FollowManager&) = delete;

  // Walks `player` (character `index`) along `positions`; when the walk ends on a path that
  // reached its goal, `index` joins the manager's arrivals. The stop conditions are those of
  // this walk alone: the previous walk's are dropped.
  void StartFollow(size_t index, Player& player, std::vector<eng::Vec3> positions,
                   bool hasReachedGoal);

 private:
  struct Walk {
    eng::Ref<Player> player;
    eng::CoroutineId routine;
    eng::Subscription stops;
  };

  LineWayGameManager& _stageManager;
  eng::Subscription trails_;
  std::vector<Walk> walks_;
};

}  // namespace mischief::lineway
