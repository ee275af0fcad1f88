/*
 * Turns each handed-out list of paths into walks, with one slot per character index. Each slot
 * keeps the stop subscriptions of its current walk, so starting another walk for that character
 * replaces them.
 */
#include "game/minigames/lineway/FollowManager.h"

#include "game/minigames/lineway/LineWayGameManager.h"

namespace mischief::lineway {

FollowManager::FollowManager(LineWayGameManager& stageManager) : _stageManager(stageManager) {
  trails_ = stageManager.OnTrailEnded.Subscribe([this](const std::vector<PlayerTrail>& trails) {
    for (size_t i = 0; i < trails.size(); ++i)
      if (Player* p = trails[i].GetPlayer())
        StartFollow(i, *p, trails[i].Trail(), trails[i].HasReachedGoal());
  });
}

FollowManager::~FollowManager() {
  // The callback holds a raw this, so it must be gone before the object is.
  trails_.Dispose();
  for (Walk& w : walks_) w.stops.Dispose();
}

void FollowManager::StartFollow(size_t index, Player& player, std::vector<eng::Vec3> positions,
                                bool hasReachedGoal) {
  if (walks_.size() <= index) walks_.resize(index + 1);
  Walk& walk = walks_[index];
  // The old stop handlers know only the old routine, so they are dropped before the new walk
  // begins.
  walk.stops.Dispose();
  walk.player = &player;
  player.Run();
  LineWayGameManager* manager = &_stageManager;
  eng::Ref<eng::Object> life(manager);
  // The walk may outlast the manager, hence the life check before the raw pointer is used. A path
  // that fell short adds no arrival.
  walk.routine = player.Follow(std::move(positions), [manager, life, index, hasReachedGoal] {
    if (life && hasReachedGoal) manager->AddArrival(index);
  });
  // Both stop conditions in one subscription, so the next walk replaces them.
  const eng::CoroutineId routine = walk.routine;
  eng::Ref<Player> who(&player);
  auto stop = [who, routine] {
    if (who) who->StopFollow(routine);
  };
  walk.stops = eng::Subscription::Make();
  walk.stops.State()->AddChild(player.OnCollision.Subscribe(stop).State());
  walk.stops.State()->AddChild(_stageManager.OnRestartWritingTrail.Subscribe(stop).State());
}

}  // namespace mischief::lineway
