#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "game/core/GameState.h"

namespace mischief {

// The base every mini-game manager derives from. The newest manager is Instance: creating one
// destroys the previous manager's object at once, so the old stage is gone before the new one
// initialises. A manager reports its end only through ClearCanvasShow / FailerCanvasShow,
// usually as a delayed call by name ("ClearCanvasShow", "FailerCanvasShow"); it never counts
// levels, pays coins or creates the next stage.
class BaseGameManager : public eng::Component {
 public:
  static BaseGameManager* Instance() { return instance_.Get(); }

  bool isCustomLighting = true;
  float customShadowDistance = 50.0f;
  // A clear or failure screen of the mini-game's own; when set it replaces the level loop's.
  eng::Ref<eng::GameObject> clearCanvas;
  eng::Ref<eng::GameObject> failerCanvas;

  GameState gameState() const { return _gameState; }
  void SetGameState(GameState state);
  bool IsPlaying() const { return _gameState == GameState::Playing; }

  // The kind's name in logs (the catalogue's StageType name), from the kind's registration.
  std::string KindName() const;

  // The stage's one result. The first call sets the state (Win, or GameOver) at once and reports
  // to the level loop after `reportDelay` seconds; Win plays the confetti `confettiDelay` seconds
  // from now (NO_CONFETTI: none). Any later call is ignored with a log line, so a kind never
  // reports twice.
  static constexpr float NO_CONFETTI = -1.0f;
  void Win(float reportDelay, float confettiDelay = 0.0f);
  void Win(float, bool) = delete;  // the second argument is a delay, not a switch
  void Lose(float reportDelay);
  bool HasResult() const { return hasResult_; }

  // The kind's current phase ("Dig", "Place", ...): every kind built of phases names them here,
  // which logs a `phase` event; empty before the first.
  void SetPhase(const std::string& name);
  const std::string& Phase() const { return phase_; }

  virtual void StartGame();
  void RestartGame(float delay);

  // The stand-alone path of a mini-game's own canvases.
  void OnClickNextScene();
  void OnClickRetryScene();

 protected:
  // The creation step; a derived manager's Awake calls this first.
  void Awake() override;
  void SetUpLight();
  virtual eng::Coroutine DelayStartGame();
  virtual eng::Coroutine CRRestartGame(float delay);

  void ClearCanvasShow();
  void FailerCanvasShow();

  // Schedules the named hand-off after `delay` seconds (dropped if this object dies first).
  void ScheduleClear(float delay) { Invoke("ClearCanvasShow", delay); }
  void ScheduleFailure(float delay) { Invoke("FailerCanvasShow", delay); }

  GameState _gameState = GameState::Prepare;

 private:
  bool hasResult_ = false;
  std::string phase_;
  static inline eng::Ref<BaseGameManager> instance_;
};

}  // namespace mischief
