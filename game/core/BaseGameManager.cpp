/*
 * Carries a mini-game stage from its creation to a single result: Win or Lose latches hasResult_,
 * changes the state and schedules a call by name that shows the stage's own canvas or, without
 * one, the level loop's. Awake has to run before that, since it registers the two names and makes
 * this manager the current one. State and phase changes are logged under the kind's name, and the
 * restart, next and retry paths load the active scene again.
 */
#include "game/core/BaseGameManager.h"

#include <typeindex>
#include "engine/render/RenderSettings.h"
#include "engine/scene/Log.h"
#include "engine/scene/SaturatingInt.h"
#include "engine/scene/World.h"
#include "game/automation/EventLog.h"
#include "game/core/EffectManager.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoopManager.h"
#include "game/core/ProgressValues.h"

namespace mischief {

void BaseGameManager::Awake() {
  // Destroyed at once, not at the end of the frame, so the previous stage is gone before the
  // new one initialises.
  if (BaseGameManager* old = instance_.Get(); old && old != this)
    eng::DestroyNow(old->gameObject());
  instance_ = this;
  // ScheduleClear and ScheduleFailure invoke these entries by name, so the strings must match
  // theirs exactly.
  DefineEntry("ClearCanvasShow", [this] { ClearCanvasShow(); });
  DefineEntry("FailerCanvasShow", [this] { FailerCanvasShow(); });
  SetUpLight();
}

void BaseGameManager::SetGameState(GameState state) {
  // Setting the current state again does nothing, so a kind that enters Win early and calls Win
  // later logs one state event and calls StageWon once.
  if (_gameState == state) return;
  _gameState = state;
  LogEvent("state", {{"kind", KindName()}, {"state", GameStateName(state)}});
  // From the win on the level loop offers no skip (a kind may enter Win before its Win call, to
  // play its prank first).
  LoopManager* loop = LoopManager::Singleton.Get();
  if (state == GameState::Win && loop) loop->StageWon();
}

std::string BaseGameManager::KindName() const {
  // typeid on *this yields the most derived class, which lets this base method find the concrete
  // manager's registration.
  const KindModule* kind = KindRegistry::FindByManager(std::type_index(typeid(*this)));
  return kind ? kind->name : "Unknown";
}

void BaseGameManager::Win(float reportDelay, float confettiDelay) {
  // Win and Lose share this flag, so a Lose after a Win is dropped as well.
  if (hasResult_) {
    eng::LogLine(KindName() + ": ignored a second result (Win)");
    return;
  }
  hasResult_ = true;
  SetGameState(GameState::Win);
  // Any negative delay skips the confetti, not just NO_CONFETTI.
  if (confettiDelay >= 0.0f)
    Invoke(confettiDelay, [] {
      if (EffectManager* effects = EffectManager::Singleton.Get()) effects->PlayConfetti();
    });
  ScheduleClear(reportDelay);
}

void BaseGameManager::Lose(float reportDelay) {
  if (hasResult_) {
    eng::LogLine(KindName() + ": ignored a second result (Lose)");
    return;
  }
  hasResult_ = true;
  SetGameState(GameState::GameOver);
  ScheduleFailure(reportDelay);
}

void BaseGameManager::SetPhase(const std::string& name) {
  if (phase_ == name) return;
  phase_ = name;
  LogEvent("phase", {{"kind", KindName()}, {"phase", name}});
}

void BaseGameManager::SetUpLight() {
  // Without custom lighting the render settings, which are global, keep whatever values they had
  // before this stage.
  if (!isCustomLighting) return;
  using eng::RenderSettings;
  RenderSettings::ambientMode = eng::AmbientMode::Trilight;
  RenderSettings::ambientSkyColor = eng::Color(0.88f, 0.88f, 0.88f, 0.88f);
  RenderSettings::ambientEquatorColor = eng::Color(0.53f, 0.53f, 0.55f, 1.0f);
  RenderSettings::ambientGroundColor = eng::Color(0.37f, 0.371f, 0.40f, 1.0f);
  RenderSettings::fog = false;
  RenderSettings::shadowDistance = customShadowDistance;
  RenderSettings::reflectionIntensity = 1.0f;
}

void BaseGameManager::StartGame() {
  StartCoroutine(DelayStartGame());
}

eng::Coroutine BaseGameManager::DelayStartGame() {
  co_await eng::Wait(1.0f);
  SetGameState(GameState::Playing);
}

void BaseGameManager::RestartGame(float delay) {
  StartCoroutine(CRRestartGame(delay));
}

eng::Coroutine BaseGameManager::CRRestartGame(float delay) {
  co_await eng::Wait(delay);
  eng::World& w = world();
  w.LoadScene(w.ActiveSceneName());
}

void BaseGameManager::ClearCanvasShow() {
  if (clearCanvas) {
    clearCanvas->SetActive(true);
    return;
  }
  if (LoopManager* loop = LoopManager::Singleton.Get()) loop->ClearCanvasShow();
}

void BaseGameManager::FailerCanvasShow() {
  if (failerCanvas) {
    failerCanvas->SetActive(true);
    return;
  }
  if (LoopManager* loop = LoopManager::Singleton.Get()) loop->FailerCanvasShow();
}

void BaseGameManager::OnClickNextScene() {
  SavedClearedLevel::Value = eng::SaturatingAdd(SavedClearedLevel::Value, 1);
  eng::World& w = world();
  w.LoadScene(w.ActiveSceneName());
}

void BaseGameManager::OnClickRetryScene() {
  eng::World& w = world();
  w.LoadScene(w.ActiveSceneName());
}

}  // namespace mischief
