#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "game/core/LoopManager.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

CutTheBoardGameManager* CutTheBoardGameManager::GetInstance() {
  return dynamic_cast<CutTheBoardGameManager*>(BaseGameManager::Instance());
}

void CutTheBoardGameManager::Awake() {
  BaseGameManager::Awake();
  FixedLayers::ApplyCollisionMatrix();
  if (!_dragHandler)
    if (LoopManager* loop = LoopManager::Singleton.Get()) _dragHandler = loop->dragHandler;
  StartGame();
}

void CutTheBoardGameManager::SetLoopTouches(bool active) {
  if (_dragHandler) _dragHandler->gameObject().SetActive(active);
}

void CutTheBoardGameManager::Start() {
  // Touches reach only the swipe surface while the stage runs.
  SetLoopTouches(false);
  if (_pointerEH) _pointerEH->stage = this;
  player = _player;
  if (!player) return;
  player->OnDead().Subscribe([this](eng::Unit) { _deadSbj.OnNext(eng::Unit{}); }).AddTo(*this);
  if (Goal) {
    Goal->SetTarget(player->Collider());
    Goal->ObservableOnGoal()
        .First()
        .Subscribe([this](eng::Unit) {
          if (player && Goal && IsPlaying()) player->Goal(*Goal);
        })
        .AddTo(*this);
  }
  player->OnLanded().Subscribe([](eng::Unit) {}).AddTo(*this);
  player->OnGoal()
      .First()
      .Subscribe([this](eng::Unit) {
        SetLoopTouches(true);
        eng::Audio::Shared().Play("win");
        Win(CLEAR_DELAY);
        _goalSbj.OnNext(eng::Unit{});
      })
      .AddTo(*this);
  // A death ends the level: the failure panel offers the retry.
  OnDead()
      .First()
      .Subscribe([this](eng::Unit) {
        eng::Audio::Shared().Play("fail");
        Lose(LOSE_DELAY);
      })
      .AddTo(*this);
}

void CutTheBoardGameManager::OnDestroy() {
  // However the stage goes (a goal, a skip after a death, a retry), the next one gets touches.
  SetLoopTouches(true);
}

eng::Coroutine CutTheBoardGameManager::DelayStartGame() {
  if (_player && _player->_selfWalker) _player->_selfWalker->IsWalking = false;
  co_await eng::Wait(OPENING);
  if (_player && _player->_selfWalker && !_player->IsDead.Value()) _player->_selfWalker->Walk();
  SetPhase("Cut");
  SetGameState(GameState::Playing);
}

void CutTheBoardGameManager::OnCut(int count) {
  cuts += count;
  sinceProgress_ = 0.0f;  // the board changed: the walker may find a way now
}

void CutTheBoardGameManager::Update() {
  if (!IsPlaying() || !player || !Goal || player->IsDead.Value()) return;
  const float d = glm::length(player->transform().position() - Goal->transform().position());
  constexpr float PROGRESS = 0.25f;  // nearer by this much counts as getting somewhere
  if (!measured_ || d < nearest_ - PROGRESS) {
    measured_ = true;
    nearest_ = d;
    sinceProgress_ = 0.0f;
    return;
  }
  sinceProgress_ += world().clock.DeltaTime();
  if (sinceProgress_ < STUCK_SECONDS) return;
  eng::LogLine(KindName() + ": the walker has come no nearer the door for " +
               std::to_string(static_cast<int>(STUCK_SECONDS)) + " s: the board is lost");
  eng::Audio::Shared().Play("fail");
  Lose(LOSE_DELAY);
}

}  // namespace mischief::cuttheboard
