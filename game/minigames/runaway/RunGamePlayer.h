#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/runaway/RunCourse.h"
#include "game/minigames/runaway/RunGameObjects.h"
#include "game/minigames/runaway/RunState.h"

namespace mischief::runaway {

class RunGameManager;

// The running character: runs along +z by itself, stumbles at each obstacle it touches (the
// chaser closes in) and senses the course's zones as it crosses them.
class RunGamePlayer final : public eng::Component {
 public:
  static constexpr float STUMBLE_SECONDS = 0.5f;
  static constexpr float STUMBLE_SPEED = 0.1f;
  static constexpr float GAP_PER_HIT = 0.5f;
  static constexpr float CLEAR_GAP = -3.5f;
  static constexpr float CLEAR_SPEED_UP = 1.2f;

  float speed = 5.0f;
  eng::Vec3 dir{0.0f, 0.0f, 1.0f};
  eng::Ref<eng::Animator> anim;
  bool bDelay = false;
  float widthRange = WIDTH_RANGE;
  eng::Vec3 targetDistance{0.0f, 0.0f, -1.5f};
  eng::Vec3 goalPosition{0.0f};
  bool bGoal = false;
  // The goal line was crossed while the chaser was still behind: the goal came first.
  bool goalFirst = false;
  RunState mode = RunState::start;
  int hits = 0;  // stumbles that closed the gap

  // The course as it is played: obstacles still standing and the zones not yet crossed.
  std::vector<eng::Ref<RunGameObjects>> obstacles;
  std::vector<float> clearZones;
  float tutorialZone = -1.0f;  // negative: crossed
  float goalZone = 0.0f;
  eng::Ref<RunGameManager> manager;

  const eng::Vec3& TargetDistance() const { return targetDistance; }
  bool Caught() const { return targetDistance.z > -0.1f; }
  void StartGame();
  void TutorialGame();
  void RestartGame();
  void GameOver();
  void GameClear();
  void SwipePlayer(float move);
  void HitObject();

 protected:
  void Update() override;

 private:
  void Sense(float fromZ, float toZ);
  eng::Coroutine Stumble();
  eng::Coroutine CaughtRun();
  eng::Coroutine ClearRun();
};

}  // namespace mischief::runaway
