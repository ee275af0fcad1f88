#pragma once
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/cuttheboard/Board.h"
#include "game/minigames/cuttheboard/CutTheBoardDataSet.h"
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"
#include "game/minigames/cuttheboard/Door.h"
#include "game/minigames/cuttheboard/Player.h"
#include "game/minigames/cuttheboard/PointerEventHandler.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::cuttheboard {

// The cut-the-board puzzle, seen from the side: the character walks by itself between hinged
// planks, walls and hazards; the player swipes across planks to split them, and the pieces
// swing or fall. The character must reach the door alive: there it waves, and the level
// clears. A death opens the failure panel (a free retry).
//
// Prepare (a short opening) -> Playing (walking, swiping) -> Win (at the door: the door
// opens, a wave, the clear 2.1 s after reaching it) or GameOver (dead, the panel 1.5 s later).
class CutTheBoardGameManager final : public BaseGameManager {
 public:
  static constexpr float OPENING = 0.6f;
  static constexpr float CLEAR_DELAY = 0.1f;  // after the character's goal
  static constexpr float LOSE_DELAY = 1.5f;   // after a death: time to see it
  // A walker that has come no nearer the door for this long, with no cut made meanwhile, is
  // pacing for ever: the board can no longer be finished and the level is lost.
  static constexpr float STUCK_SECONDS = 20.0f;

  eng::Ref<DragHandler> _dragHandler;  // the level loop's: switched off while the stage plays
  eng::Ref<Player> _player;
  eng::Ref<PointerEventHandler> _pointerEH;
  eng::Ref<Door> Goal;
  std::vector<eng::Ref<Board>> Boards;
  std::vector<eng::Ref<eng::GameObject>> FireBalls;
  eng::Ref<eng::GameObject> GuideLine;
  eng::Subject<eng::Unit> _goalSbj, _deadSbj;
  eng::Ref<Player> player;
  eng::Ref<eng::Camera> _camera;
  // The level the stage was built from (bots and tests read it).
  const CutTheBoardLayout* level = nullptr;
  int cuts = 0;

  static CutTheBoardGameManager* GetInstance();
  void Init(const CutTheBoardDataSet&) {}

  eng::Observable<eng::Unit> OnGoal() const { return _goalSbj; }
  eng::Observable<eng::Unit> OnDead() const { return _deadSbj; }
  void OnCut(int count);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void SetLoopTouches(bool active);
  bool measured_ = false;
  float nearest_ = 0.0f;        // the walker's nearest approach to the door so far
  float sinceProgress_ = 0.0f;  // seconds of play without a nearer approach or a cut
};

}  // namespace mischief::cuttheboard
