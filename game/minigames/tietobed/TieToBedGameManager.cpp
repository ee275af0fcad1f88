/*
 * Runs the stage from the opening to the win. Init picks the victim and keeps the dragger off; the
 * opening's signal moves the state on to Playing, where each frame checks the buckles. Once they
 * hold, the state turns to Win, a short wait leads into the prank sequence, and its signal reports
 * the result. State checks at both transitions make repeated signals do nothing.
 */
#include "game/minigames/tietobed/TieToBedGameManager.h"

#include <string>

#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mischief::tietobed {

TieToBedGameManager* TieToBedGameManager::GetInstance() {
  // The cast gives null when the running manager belongs to another kind, so callers have to check
  // the result.
  return dynamic_cast<TieToBedGameManager*>(BaseGameManager::Instance());
}

void TieToBedGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("GoToTie", [this] { GoToTie(); });
  DefineEntry("GoToEndScene", [this] { GoToEndScene(); });
  DefineEntry("WinGame", [this] { WinGame(winDelay); });
}

void TieToBedGameManager::Init(const TieToBedDataSet& data) {
  int index = data.TargetIndex;
  if (!_targets.empty() && (index < 0 || index >= static_cast<int>(_targets.size()))) {
    eng::LogLine("TieToBed: TargetIndex " + std::to_string(index) + " out of range; using 0");
    index = 0;
  }
  for (size_t i = 0; i < _targets.size(); ++i)
    if (_targets[i]) _targets[i]->SetActive(static_cast<int>(i) == index);
  if (!_targets.empty()) target_ = _targets[static_cast<size_t>(index)];
  StartGame();
  if (beltDragger) {
    beltDragger->SetEnabled(false);
    beltDragger->_OnDrag.AddListener(
        [this](Draggable&) {
          if (_tutorialCanvas) _tutorialCanvas->SetActive(false);
        },
        LifeToken());
  }
}

eng::Coroutine TieToBedGameManager::DelayStartGame() {
  // The opening sequence, not this wait, starts the play.
  co_await eng::Wait(START_WAIT);
}

void TieToBedGameManager::GoToTie() {
  if (gameState() != GameState::Prepare) return;
  // The belt manager may not have started yet when the signal arrives, so the straps are built
  // here if needed.
  if (!beltManager || (!beltManager->Built() && !beltManager->Build()) ||
      beltManager->_Belts.empty()) {
    // Nothing to buckle: the level can never be won, so it ends as a loss the player can skip.
    eng::LogLine("TieToBed: the stage has no straps to buckle");
    Lose(CLEAR_REPORT_DELAY);
    return;
  }
  if (beltDragger) beltDragger->SetEnabled(true);
  SetGameState(GameState::Playing);
  if (!_fingerNav || !_tutorialCanvas) return;
  for (const auto& belt : beltManager->_Belts) {
    if (!belt || !belt->endPoint) continue;
    eng::GameObject& hint = _fingerNav.Instantiate(&_tutorialCanvas->transform());
    PlaceHint(hint,
              belt->endPoint->transform().position() - HINT_TOWARD_CAMERA * eng::VEC3_FORWARD);
    hints_.emplace_back(&hint);
  }
}

// Shifts the origin from a corner of the canvas to its centre: on a 1000 x 2000 canvas, a point at
// (700, 1200) becomes (200, 200). It runs once per hint, so the camera must already be at rest.
void TieToBedGameManager::PlaceHint(eng::GameObject& hint, const eng::Vec3& world) const {
  auto* rect = hint.GetComponent<eng::RectTransform>();
  auto* canvas = _tutorialCanvas ? _tutorialCanvas->GetComponent<eng::Canvas>() : nullptr;
  if (!rect || !canvas || !_camera) return;
  const eng::Vec3 s = _camera->WorldToScreenPoint(world);
  // Canvas units from the canvas's centre, where the hint is anchored.
  const eng::Vec2 p = canvas->ScreenToCanvas(eng::Vec2(s.x, s.y)) - canvas->Size() * 0.5f;
  rect->anchorMin = rect->anchorMax = eng::Vec2(0.5f);
  rect->anchoredPosition = p;
  rect->ignoreSafeArea = true;  // placed by screen point, so on the whole canvas
}

void TieToBedGameManager::Update() {
  if (IsPlaying() && beltManager && beltManager->IsAllConnected()) GoToEndScene();
}

void TieToBedGameManager::GoToEndScene() {
  if (!IsPlaying()) return;
  // Leaving Playing before the coroutine starts keeps Update from starting a second one during the
  // wait.
  SetGameState(GameState::Win);
  StartCoroutine(EndScene());
}

eng::Coroutine TieToBedGameManager::EndScene() {
  co_await eng::Wait(PRANK_DELAY);
  if (prankTimeline)
    prankTimeline->Play();
  else
    WinGame(winDelay);  // no sequence to end the prank: win straight away
}

void TieToBedGameManager::WinGame(float delay) {
  // With the default winDelay of 0.3, the confetti comes after 0.3 s and the clear report after
  // 1.3 s.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::tietobed
