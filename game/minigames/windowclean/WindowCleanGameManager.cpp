/*
 * Runs the prank from the fogged glass to the caught person. The dragger's signal sets bTouch and
 * starts the clipper, whose cuts come back through the fog's OnDestruct to CheckProgress, while
 * Update adds the holding rate and decides the win. Both add to one progress value, which counts
 * effort and is not the share of fog gone. DelayStartGame opens play, and WinGame closes it.
 */
#include "game/minigames/windowclean/WindowCleanGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::windowclean {

// Gives null when the current manager is of another kind, so callers have to check.
WindowCleanGameManager* WindowCleanGameManager::GetInstance() {
  return dynamic_cast<WindowCleanGameManager*>(BaseGameManager::Instance());
}

void WindowCleanGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
  if (SimpleDragger* d = drager.Get()) {
    d->SetTarget(cleaner.Get());
    // Off until DelayStartGame sets Playing, so that no drag comes in early.
    d->gameObject().SetActive(false);
    d->_OnDrag
        .Subscribe([this](bool down) {
          if (tutorial) tutorial->SetActive(false);
          if (tutorialHint) tutorialHint->Hide();
          if (IsPlaying()) bTouch = down;
          if (gameUI) gameUI->HideSelectMenu();
          if (cleanerAnim) cleanerAnim->SetBool("Clean", down);
          if (down && clipper) clipper->Run();
          if (down) eng::Audio::Shared().Play("squeak", 0.5f);
        })
        .AddTo(*this);
  }
  if (gameUI) {
    gameUI->SetProgress(0.0f);
    gameUI->OnItemSelected
        .Subscribe([](const eng::Ref<SelectableElement>& item) {
          if (SelectableElement* o = item.Get()) {
            o->gameObject().SetActive(false);
            eng::Audio::Shared().Play("pop");
          }
        })
        .AddTo(*this);
  }
  if (cloudyWindow)
    cloudyWindow->OnDestruct.Subscribe([this](bool b) { CheckProgress(b); }).AddTo(*this);
}

eng::Coroutine WindowCleanGameManager::DelayStartGame() {
  co_await eng::NextFrame{};
  if (gameUI && cam) {
    std::vector<SelectableElement*> items;
    for (const auto& o : obstacles)
      if (o) items.push_back(o.Get());
    gameUI->Show();
    gameUI->SetPhase("WIPE");
    gameUI->SetButtonHideWhenClick(items, *cam);
  }
  SetGameState(GameState::Playing);
  SetPhase("WIPE");
  if (drager) drager->gameObject().SetActive(true);
  if (tutorial) tutorial->SetActive(true);
  if (tutorialHint && cleaner) {
    const eng::Vec3 at = cleaner->transform().position();
    tutorialHint->Slide(at, at + eng::Vec3(0.9f, 0.0f, 0.0f));
  }
}

// From an empty bar, cuts alone would take 534 to pass 0.8: 533 * 0.0015 = 0.7995.
void WindowCleanGameManager::CheckProgress(bool) {
  if (!IsPlaying()) return;
  progress += CUT_STEP;
  if (gameUI) gameUI->SetProgress(progress);
}

// At 0.85 a held tool plays on, and letting go wins at once. Holding without a single cut would
// fill the bar in 100 seconds.
void WindowCleanGameManager::Update() {
  if (!IsPlaying()) return;
  if (bTouch) {
    progress += HOLD_RATE * world().clock.DeltaTime();
    if (gameUI) gameUI->SetProgress(progress);
    if (progress >= 1.0f) WinGame(WIN_DELAY);
  } else if (progress > RELEASE_WIN) {
    WinGame(WIN_DELAY);
  }
}

void WindowCleanGameManager::WinGame(float delay) {
  // Keeps a second call from scheduling another win.
  if (HasResult()) return;
  if (gameUI) {
    gameUI->HideSelectMenu();
    gameUI->SetProgress(1.0f);
  }
  // Win plays the confetti after `delay` and reports 1 s after that.
  Win(delay + CLEAR_REPORT_DELAY, delay);
  if (cloudyWindow) cloudyWindow->gameObject().SetActive(false);
  if (drager) drager->gameObject().SetActive(false);
  if (cleaner) cleaner->gameObject().SetActive(false);
  bTouch = false;
  // The person is caught in the act.
  if (target) target->Reveal();
  eng::Audio::Shared().Play("alarm", 0.6f);
  HapticActiveManager::Impact();
}

}  // namespace mischief::windowclean
