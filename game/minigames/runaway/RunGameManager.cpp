/*
 * Runs one chase from setup to a single outcome. SetLevel hands the course to the player, Init
 * picks the chaser, and BeginChase starts player, chaser and camera together once the intro is
 * over. The player then senses the course in its own Update and calls TutorialGame back here,
 * while Update reads the player's goal and caught state to choose the ending. Player and chaser
 * keep their own copy of the mode, so a mode change made here has to be passed on to both.
 */
#include "game/minigames/runaway/RunGameManager.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "game/core/LoopManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/Stores.h"
#include "game/minigames/runaway/RunAwayCourseBuilder.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::runaway {

RunGameManager* RunGameManager::GetInstance() {
  return dynamic_cast<RunGameManager*>(BaseGameManager::Instance());
}

void RunGameManager::Awake() {
  BaseGameManager::Awake();
  // The lesson is given once per install: a player who has swiped once is not stopped again.
  bTutorialOn = SaveStore().GetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 0) != 1;
  if (tutorialCanvas) tutorialCanvas->SetActive(false);
  SetPhase("Intro");
  StartGame();
}

// An index beyond the list hides every enemy and leaves `enemy` as it was.
void RunGameManager::Init(const RunGameDataSet& data) {
  for (size_t i = 0; i < enemies.size(); ++i) {
    const bool chosen = static_cast<int>(i) == data.EnemyIndex;
    if (enemies[i]) enemies[i]->gameObject().SetActive(chosen);
    if (chosen) enemy = enemies[i];
  }
}

void RunGameManager::SetLevel(const RunCourse& layout) {
  // Only a pointer is kept, so the layout must outlive its use here. It is set even when the
  // player or the course root is missing and nothing gets built.
  course = &layout;
  if (!player || !courseRoot) return;
  RunGamePlayer& p = *player;
  p.obstacles = BuildCourse(courseRoot.Get(), layout);
  // Emptied first so that laying out a second course does not add to the zones of the one before.
  p.clearZones.clear();
  for (const CourseZone& z : layout.clears) p.clearZones.push_back(z.z);
  p.tutorialZone = layout.tutorial.z;
  p.goalZone = layout.goal.z;
  p.goalPosition = eng::Vec3(layout.goalMarker.x, 0.0f, layout.goalMarker.z);
}

eng::Coroutine RunGameManager::DelayStartGame() {
  // Subscribed before the wait, so a finger already down when the chase begins can steer without a
  // new touch.
  Listen();
  co_await eng::Wait(INTRO_SECONDS);
  BeginChase();
}

void RunGameManager::Listen() {
  DragHandler* drag = dragHandler.Get();
  if (!drag)
    if (LoopManager* loop = LoopManager::Singleton.Get()) drag = loop->dragHandler.Get();
  if (!drag) return;
  drag->OnTouchStart()
      .Subscribe([this](eng::Vec3 p) {
        startPos = beforePos = eng::Vec2(p);
        bSwipeStart = true;
      })
      .AddTo(*this);
  drag->OnTouchMove()
      .Subscribe([this](eng::Vec3 p) {
        if (!IsPlaying() || !bSwipeStart || !player) return;
        if (mode != RunState::game && mode != RunState::tutorial) return;
        // Measured from where the touch began, not from the last move: from x 100, 110 is not
        // enough and 111 is. A swipe made before the tutorial zone also ends the lesson, and
        // TutorialGame then returns at once.
        if (std::abs(p.x - startPos.x) > TUTORIAL_PIXELS && bTutorialOn) {
          if (mode == RunState::tutorial) RestartGame();
          bTutorialOn = false;
          if (tutorialCanvas) tutorialCanvas->SetActive(false);
          SaveStore().SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
        }
        // In reference units, as the other road kinds steer: the same swipe on every screen.
        player->SwipePlayer(SidewaysDrag::ReferenceDx(p.x - beforePos.x) /
                            (SWIPE_SCREENS * SidewaysDrag::REFERENCE_WIDTH));
        // The next move is measured from here, so the steps add up to the whole drag: 30% of the
        // reference width shifts the player 2 units.
        beforePos = eng::Vec2(p);
      })
      .AddTo(*this);
  drag->OnTouchEnd().Subscribe([this](eng::Vec3) { bSwipeStart = false; }).AddTo(*this);
}

void RunGameManager::BeginChase() {
  mode = RunState::game;
  SetGameState(GameState::Playing);
  SetPhase("Run");
  if (player) player->StartGame();
  if (enemy) enemy->StartGame();
  if (GameCamera) GameCamera->StartGame();
  if (StartCanvas) StartCanvas->SetActive(false);
  eng::Audio::Shared().Play("whoosh");
}

void RunGameManager::TutorialGame() {
  if (!bTutorialOn || mode != RunState::game) return;
  mode = RunState::tutorial;
  SetPhase("Tutorial");
  if (player) player->TutorialGame();
  if (enemy) enemy->TutorialGame();
  if (tutorialCanvas) tutorialCanvas->SetActive(true);
}

// Resumes both runners from where they froze; hiding the tutorial canvas is left to the caller.
void RunGameManager::RestartGame() {
  mode = RunState::game;
  SetPhase("Run");
  if (player) player->RestartGame();
  if (enemy) enemy->RestartGame();
}

void RunGameManager::Update() {
  // Either ending changes the mode, so this check also keeps an outcome from firing twice. The
  // last branch below is for a goal crossed while caught, when a clear zone met later in the same
  // frame reopened the gap.
  if (mode != RunState::game || !player) return;
  // One outcome a frame: the goal when it was crossed before the catch, else the catch.
  if (player->bGoal && player->goalFirst)
    GameClear();
  else if (player->Caught())
    GameOver();
  else if (player->bGoal)
    GameClear();
}

void RunGameManager::GameOver() {
  mode = RunState::gameOver;
  SetPhase("Caught");
  if (player) player->GameOver();
  if (enemy) enemy->GameOver();
  if (GameCamera) GameCamera->GameOver();
  eng::Audio::Shared().Play("fail");
  Lose(FAIL_AFTER);
}

void RunGameManager::GameClear() {
  mode = RunState::gameClear;
  SetPhase("Goal");
  if (player) player->GameClear();
  if (enemy) enemy->GameClear();
  if (GameCamera) GameCamera->GameClear();
  eng::Audio::Shared().Play("win");
  Win(CLEAR_AFTER, CONFETTI_AFTER);
}

}  // namespace mischief::runaway
