#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ButtonElement.h"
#include "game/core/DefaultSelectMenuGameUI.h"
#include "game/minigames/throw/ThrowBug.h"
#include "game/minigames/throw/ThrowDataSet.h"
#include "game/minigames/throw/ThrowLife.h"
#include "game/minigames/throw/ThrowTarget.h"
#include "game/minigames/throw/ThrowTrail.h"
#include "game/toolkit/CameraControl.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::throwprank {

// The throw prank: the player picks an insect from the item menu and swipes to throw it at a
// victim walking back and forth; a dotted arc previews the flight and turns green while it
// meets the victim. A throw released on green sticks the insect to the victim, who panics, and
// the insect crawls to the face: the stage is won. Three throws are allowed; the third miss
// loses. With the remote BonusStageON the stage first offers itself behind a rewarded video
// (watch it to play; decline to skip the level).
//
// Playing 0.5 s after Init (mode start: menu, tutorial; mode game 2 s later or once the bonus video
// is watched) -> Win (mode gameClear, reported 3 s later) or GameOver (mode gameOver, 0.5 s).
class ThrowGameManager final : public BaseGameManager {
 public:
  enum class State { start = 0, game = 1, gameClear = 2, gameOver = 3 };

  static constexpr float OPENING_SECONDS = 0.5f;  // before the first touch counts
  static constexpr float START_DELAY = 2.0f;
  static constexpr float SWIPE_SCALE = 0.01f;  // launch speed per reference unit of swipe
  static constexpr float BASE_UP = 3.0f;       // vertical launch speed of a swipe of nothing
  static constexpr float AIM_AHEAD = 0.3f;     // the aim point, ahead of the victim
  static constexpr float CLEAR_SHOW_DELAY = 1.5f;
  static constexpr float CONFETTI_DELAY = 0.5f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;
  static constexpr float FAILURE_DELAY = 0.5f;
  static constexpr const char* TUTORIAL_KEY = "ClearedThrowTutorial";

  eng::Ref<DragHandler> dragHandler;  // empty: the level loop's shared one
  eng::Ref<ThrowTrail> bugTrail;
  std::vector<eng::Ref<ThrowBug>> throwItems;
  eng::Ref<ThrowBug> bug;
  eng::Ref<eng::Animator> player;
  eng::Ref<ThrowTarget> target;
  std::vector<eng::Ref<ThrowTarget>> targets;
  eng::Ref<CameraControl> gameCamera;
  bool duringThrow = false;
  int MaxLife = 3;
  int Life = 0;
  bool bGameClear = true;
  eng::Ref<DefaultSelectMenuGameUI> gameUI;
  eng::Ref<eng::GameObject> gameCanvas, _bonusCanvas, tutorialCanvas;
  eng::Ref<ButtonElement> _bonusAdBtn, _bonusNoTnxBtn;
  eng::Ref<ThrowLife> throwLife;
  eng::Template lifePrefab;  // a copy of the icon, for the lives past the first
  std::vector<eng::Ref<ThrowLife>> lifes;
  bool bSwipeStart = false;
  eng::Vec2 startPos{0.0f};  // reference units, y up
  bool bTutorialOn = false;
  State mode = State::start;

  static ThrowGameManager* GetInstance();

  void Init(const ThrowDataSet& dataSet);
  // The menu's choice: the insect taken in hand.
  void GameStart(const eng::Ref<SelectableElement>& element);
  // Aiming is judged from now on.
  void StartGame() override;
  void GameClear();
  void GameClearShow();
  void GameOver();
  // The camera the stage is seen through.
  eng::Camera* GameCamera() const;
  // A pointer position in reference units with y up (the screen counts as 1080 wide).
  static eng::Vec2 ToReference(const eng::Vec3& screen);

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Coroutine Opening(bool bonus);
  void PlaceLives();
  void AttachBonusButtons();
  void OnTouchStart(const eng::Vec3& p);
  void OnTouchMove(const eng::Vec3& p);
  void OnTouchEnd();
  void ShowSkip(bool shown);
  void Show(const eng::Ref<eng::GameObject>& go, bool shown);
};

}  // namespace mischief::throwprank
