/*
 * Runs the stage from its opening to its result. Init chooses the colours and the seat, the
 * intro's signal opens the painting through GoToPaint, and hits reported to PaintAtUV fill the
 * cell map whose coverage decides when GoToEndScene runs. That starts a coroutine which brings the
 * room view back and plays the prank timeline, whose signals return through the entries defined in
 * Awake to paint the trousers and report the win.
 */
#include "game/minigames/paintchair/PaintChairGameManager.h"

#include "engine/audio/Audio.h"
#include "game/core/Variants.h"

namespace mischief::paintchair {

PaintChairGameManager* PaintChairGameManager::GetInstance() {
  // The cast gives null both when no manager runs and when one of another kind does.
  return dynamic_cast<PaintChairGameManager*>(BaseGameManager::Instance());
}

void PaintChairGameManager::Awake() {
  BaseGameManager::Awake();
  DefineEntry("GoToPaint", [this] { GoToPaint(); });
  DefineEntry("PaintThePant", [this] {
    if (painter) painter->PaintThePant();
  });
  DefineEntry("FillAll", [this] {
    if (painter) painter->FillAll();
  });
  DefineEntry("WinGame", [this] { WinGame(winDelay); });
  DefineEntry("LoseGame", [this] { LoseGame(winDelay); });
}

void PaintChairGameManager::Init(const PaintChairDataSet& data) {
  paintColors.assign(data.colors.begin(), data.colors.end());
  paintColor = paintColors.front();
  if (painter) painter->SetPaintColor(paintColor);
  if (inGameUI) inGameUI->SetColor(paintColors);

  // Hidden first, so that no other seat or victim is left standing beside the chosen one.
  for (const auto& t : _targets)
    if (t) t->SetShown(false);
  if (!_targets.empty()) {
    _target = _targets[PickVariant(data.TargetIndex, _targets.size(), "PaintChair", "TargetIndex")];
    if (_target) _target->SetShown(true);
  }

  StartGame();

  if (inGameUI) {
    inGameUI->OnColorSelected
        .Subscribe([this](const eng::Color& c) {
          paintColor = c;
          if (painter) painter->SetPaintColor(c);
        })
        .AddTo(*this);
    inGameUI->SetProgress(0.0f);
  }
}

// The brush takes the colour chosen by then: the first stage colour, unless the player has
// picked another (whose tick is showing).
eng::Coroutine PaintChairGameManager::DelayStartGame() {
  co_await eng::Wait(START_DELAY);
  if (painter) painter->SetPaintColor(paintColor);
}

void PaintChairGameManager::GoToPaint() {
  // A repeated or late signal must not reopen a painting that has already begun or ended.
  if (gameState() != GameState::Prepare) return;
  SetGameState(GameState::Playing);
  SetPhase("Paint");
  if (camera) camera->SetPaintingCam();
  if (chairRoot) chairRoot->isPlay = true;
  if (inGameUI) inGameUI->Show();
}

void PaintChairGameManager::PaintAtUV(eng::Vec2 uv) {
  // Truncation toward zero: (-0.2, 0) lands in cell 0 with [0, 0.2); beyond the map is ignored.
  const int i = static_cast<int>(CELLS_PER_UV * uv.x);
  const int j = static_cast<int>(CELLS_PER_UV * uv.y);
  // For example uv (0.37, 0.95) gives cell [1][4], while (1.3, 0) gives i = 6 and is dropped.
  if (i < 0 || i >= MAP_SIZE || j < 0 || j >= MAP_SIZE) return;
  bool& cell = paintedMap[static_cast<size_t>(i)][static_cast<size_t>(j)];
  if (!cell) eng::Audio::Shared().Play("click", 0.35f);
  cell = true;
  CheckFillProgress();
  // With 0.4 required, 14 cells give 0.389 and 15 give 0.417, so the fifteenth cell ends the
  // painting.
  if (paintingProgress >= requiredFillProgress) GoToEndScene();
}

int PaintChairGameManager::PaintedCells() const {
  int n = 0;
  for (const auto& row : paintedMap)
    for (bool cell : row) n += cell;
  return n;
}

void PaintChairGameManager::CheckFillProgress() {
  paintingProgress = static_cast<float>(PaintedCells()) / (MAP_SIZE * MAP_SIZE);
  if (inGameUI) inGameUI->SetProgress(paintingProgress / requiredFillProgress);
}

void PaintChairGameManager::CheckWinCondition() {
  if (!IsPlaying()) return;
  // With 0.4 required, 10 cells are a share of 0.694 and 11 are 0.764, so a release counts from 11
  // cells on.
  if (paintingProgress / requiredFillProgress > RELEASE_SHARE) GoToEndScene();
}

void PaintChairGameManager::GoToEndScene() {
  // Hits may still arrive after the threshold is met; the flag keeps the sequence from starting
  // twice.
  if (ending_ || HasResult()) return;
  ending_ = true;
  SetGameState(GameState::Transition);
  SetPhase("Prank");
  eng::Audio::Shared().Play("whoosh");
  StartCoroutine(EndSequence());
}

eng::Coroutine PaintChairGameManager::EndSequence() {
  co_await eng::Wait(END_WAIT);
  if (camera) camera->SetSceneCam();
  // The victim's path is fixed in the room, so the seat has to face front again before the
  // timeline plays.
  if (chairRoot) chairRoot->ResetRotation();
  if (inGameUI) inGameUI->Hide();
  if (prankTimeline) prankTimeline->Play();
}

// Confetti after the prank's delay, the report a moment later.
void PaintChairGameManager::WinGame(float delay) {
  // Checked before Win, so a repeated call does not play the sound again.
  if (!HasResult()) eng::Audio::Shared().Play("win");
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

// No path of the stage loses; an authored sequence that calls this still reports the loss.
void PaintChairGameManager::LoseGame(float delay) {
  Lose(delay);
}

}  // namespace mischief::paintchair
