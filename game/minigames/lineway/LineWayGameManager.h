#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/minigames/lineway/Enemy.h"
#include "game/minigames/lineway/FollowManager.h"
#include "game/minigames/lineway/GoalArea.h"
#include "game/minigames/lineway/GoalObject.h"
#include "game/minigames/lineway/LineWayLayout.h"
#include "game/minigames/lineway/LineWayPlayer.h"
#include "game/minigames/lineway/PlayerTrail.h"
#include "game/minigames/lineway/StartArea.h"
#include "game/minigames/lineway/TrailWriter.h"

namespace mischief::lineway {

// One character's start area, the prop at its goal and its goal area, and the colour its path
// is drawn in.
struct PlayerGoalSet {
  eng::Ref<StartArea> _startArea;
  eng::Ref<GoalObject> _goalObject;
  eng::Ref<GoalArea> _goalArea;
  eng::Color color{1.0f};
};

// Indices that are added one by one, each addition told to the listeners.
struct ArrivalList {
  std::vector<size_t> indices;
  eng::Subject<size_t> added;
  void Add(size_t i) {
    indices.push_back(i);
    added.OnNext(i);
  }
  void Clear() { indices.clear(); }
};

// The line-way prank: the player draws a path from each character's start area; when the
// finger lifts, every character walks its latest path. A guard stops a character it reaches
// (the player draws again); when every character has arrived on one pass, they all dance and
// the level is cleared a second later. There is no losing: the player redraws until it works.
class LineWayGameManager final : public BaseGameManager {
 public:
  static constexpr float PEN_HEIGHT_STEP = 0.05f;  // pen i of n draws (n - i) x this high
  static constexpr float GOAL_LIFT = 0.01f;        // a reached path ends this far over the goal
  static constexpr float HINT_BACK = 0.1f;         // the finger hint sits this far toward -z
  static constexpr float CLEAR_DELAY = 1.0f;

  std::vector<PlayerGoalSet> _playerGoalSets;
  // Characters to copy, one per look: set i takes look i (the last one beyond the list).
  std::vector<eng::Template> _playerPref;
  std::vector<eng::Ref<Player>> _playerInstances;
  std::vector<eng::Ref<Enemy>> _enemies;
  eng::Template _trailWriterPref;
  std::unique_ptr<FollowManager> _followManager;
  std::vector<eng::Ref<FingerHint>> _fingerNav;  // one over each start area
  eng::Ref<eng::GameObject> _tutorialCanvas;
  eng::Ref<eng::Camera> _camera;
  std::vector<eng::Ref<TrailWriter>> _trails;
  eng::Subject<std::vector<PlayerTrail>> OnTrailEnded;
  eng::Subject<void> OnRestartWritingTrail;
  ArrivalList OnPlayerReachedGoal;
  eng::Subject<void> OnGoalObjectEmitted;
  eng::Subject<void> OnCollision;
  eng::ReactiveProperty<bool> HasAllPlayersReachedGoal{false};
  bool isGoal = false;  // some path has reached its goal; never cleared in the stage
  // The level the stage was built from (bots and tests read it).
  const LineWayLayout* level = nullptr;

  static LineWayGameManager* GetInstance();

  // Character `index` has walked a path that reached its goal.
  void AddArrival(size_t index) { OnPlayerReachedGoal.Add(index); }
  // Where the finger hints stand: over each start area, a little toward -z.
  eng::Vec3 HintPoint(size_t set) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Restart(size_t k);
  void CheckGoal(size_t i);
  void Released();
  void EmitTrails();
  void Arrived(size_t i);
  void ShowTutorial(bool shown);
  void PlaceFingerHints();
};

}  // namespace mischief::lineway
