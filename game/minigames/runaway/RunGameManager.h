#pragma once
#include <vector>

#include "game/core/BaseGameManager.h"
#include "game/minigames/runaway/RunCourse.h"
#include "game/minigames/runaway/RunGameCamera.h"
#include "game/minigames/runaway/RunGameDataSet.h"
#include "game/minigames/runaway/RunGamePlayer.h"
#include "game/minigames/runaway/RunGameTarget.h"
#include "game/minigames/runaway/RunState.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::runaway {

// The run-away prank: after a 2 s opening the character runs by itself with a chaser behind;
// sideways swipes dodge the obstacles; the third hit (from the usual gap) lets the chaser catch
// up and loses, the goal line wins. One outcome per frame: the goal wins when it was crossed
// before the catch.
class RunGameManager final : public BaseGameManager {
 public:
  static constexpr float INTRO_SECONDS = 2.0f;
  static constexpr float TUTORIAL_PIXELS = 10.0f;  // a swipe beyond this ends the lesson
  static constexpr float SWIPE_SCREENS = 0.15f;    // a unit sideways per this much of the width
  static constexpr float FAIL_AFTER = 1.5f;
  static constexpr float CONFETTI_AFTER = 2.0f;
  static constexpr float CLEAR_AFTER = 3.0f;

  eng::Ref<DragHandler> dragHandler;
  eng::Ref<RunGamePlayer> player;
  eng::Ref<RunGameTarget> enemy;
  std::vector<eng::Ref<RunGameTarget>> enemies;
  eng::Ref<RunGameCamera> GameCamera;
  eng::Ref<eng::GameObject> StartCanvas, tutorialCanvas;
  bool bSwipeStart = false;
  eng::Vec2 startPos{0.0f}, beforePos{0.0f};
  bool bTutorialOn = true;
  RunState mode = RunState::start;
  eng::Ref<eng::Transform> courseRoot;  // where the course's obstacles go
  const RunCourse* course = nullptr;    // the course played (owned by the kind's layouts)

  static RunGameManager* GetInstance();
  void Init(const RunGameDataSet& data);
  // Lays the course out (before Init).
  void SetLevel(const RunCourse& layout);
  void TutorialGame();
  void RestartGame();
  void GameOver();
  void GameClear();

 protected:
  void Awake() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void BeginChase();
  void Listen();
};

}  // namespace mischief::runaway
