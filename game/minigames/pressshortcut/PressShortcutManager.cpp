#include "game/minigames/pressshortcut/PressShortcutManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/ScreenLoader.h"
#include "game/minigames/pressshortcut/ShortcutText.h"

namespace mischief::pressshortcut {

PressShortcutManager* PressShortcutManager::GetInstance() {
  return dynamic_cast<PressShortcutManager*>(BaseGameManager::Instance());
}

void PressShortcutManager::Awake() {
  BaseGameManager::Awake();
  IFingerKeyboard::SetCurrent(this, LifeToken());
  StartGame();
  if (hand) handController = eng::Ref<HandController>(hand->GetComponent<HandController>());
  if (HandController* h = handController.Get())
    h->SetUpNumberOfFinger(static_cast<int>(targetCombination.size()));
  keycaps.clear();
  for (Keycap* k : gameObject().GetComponentsInChildren<Keycap>(true)) {
    k->manager = eng::Ref<PressShortcutManager>(this);
    keycaps.emplace_back(k);
  }
  // Kept under the stage's own canvas, so it goes with the stage.
  eng::GameObject& retry = ScreenLoader::RetryScreenTemplate().Instantiate();
  if (stageCanvas) retry.transform().SetParent(&stageCanvas->transform(), false);
  retryScreen = eng::Ref<RetryScreen>(retry.GetComponent<RetryScreen>());
  if (screenAnim) screenAnim->SetEnabled(false);
  BuildInstructionText();
}

void PressShortcutManager::SetShortCut(const std::string& rawData) {
  ApplyCombination(ParseShortcut(rawData));
}

void PressShortcutManager::SetUpTargetKeyCombination() {
  if (listCombination.empty()) return;
  const int i = eng::Random::Global().Range(0, static_cast<int>(listCombination.size()));
  ApplyCombination(ParseShortcut(listCombination[static_cast<size_t>(i)].combination));
}

// The hand shows one finger per key of the shortcut being set: a shortcut of four keys needs
// four fingers to be held at once.
void PressShortcutManager::ApplyCombination(std::vector<std::string> keys) {
  targetCombination = std::move(keys);
  if (HandController* h = handController.Get())
    h->SetUpNumberOfFinger(static_cast<int>(targetCombination.size()));
  BuildInstructionText();
}

void PressShortcutManager::BuildInstructionText() {
  if (instructionText) instructionText->text = JoinShortcut(targetCombination);
}

std::vector<FingerKey*> PressShortcutManager::FingerKeys() const {
  std::vector<FingerKey*> out;
  for (const auto& k : keycaps)
    if (k) out.push_back(k.Get());
  return out;
}

eng::Coroutine PressShortcutManager::DelayStartGame() {
  co_await eng::Wait(MONITOR_ON_DELAY);
  if (screenAnim) screenAnim->SetEnabled(true);
  co_await eng::Wait(CAMERA_DOWN_DELAY);
  if (mainCam) {
    eng::Transform& cam = mainCam->transform();
    eng::Tweens::Move(cam, KEYBOARD_CAMERA_POSITION, CAMERA_DOWN_SECONDS).SetLink(*this);
    eng::Tweens::Rotate(cam, KEYBOARD_CAMERA_EULER, CAMERA_DOWN_SECONDS).SetLink(*this);
  }
  eng::Audio::Shared().Play("whoosh");
  if (hand) {
    eng::Ref<HandController> h = handController;
    eng::Tweens::MoveZ(hand->transform(), HAND_Z, CAMERA_DOWN_SECONDS)
        .SetDelay(HAND_DELAY)
        .SetLink(*this)
        .OnComplete([h] {
          if (h) h->SetInintialFingerPos();
        });
  }
  co_await eng::Wait(MARK_KEYS_AFTER);
  MarkTargetKeys();
  SetGameState(GameState::Playing);
}

// Key order first, then the shortcut's order: a name given twice marks its key twice.
void PressShortcutManager::MarkTargetKeys() {
  targetKeycaps.clear();
  for (const auto& k : keycaps) {
    if (!k) continue;
    for (const std::string& name : targetCombination) {
      if (name != k->keyId) continue;
      k->SetTargetKey();
      targetKeycaps.push_back(k);
    }
  }
}

void PressShortcutManager::Update() {
  if (!BaseGameManager::IsPlaying()) return;
  const bool allHeld = std::all_of(targetKeycaps.begin(), targetKeycaps.end(),
                                   [](const eng::Ref<Keycap>& k) { return k && k->isPressed; });
  if (allHeld) WinGame(WIN_DELAY);
}

// The camera goes back to the monitor, which shows its success; the clear screen follows. No
// retry is offered after the win: the clear screen is up then, and a reload would lose it.
void PressShortcutManager::WinGame(float delay) {
  const float success = delay + MONITOR_CAMERA_SECONDS;
  Win(success + CLEAR_AFTER_SUCCESS, success);
  if (HandController* h = handController.Get()) h->DisableFingers();
  // The empty hand draws back off the desk while the camera looks at the monitor.
  if (hand)
    eng::Tweens::MoveZ(hand->transform(), HAND_AWAY_Z, MONITOR_CAMERA_SECONDS)
        .SetDelay(delay)
        .SetLink(*this);
  eng::Ref<PressShortcutManager> self(this);
  Invoke(delay, [self] {
    if (!self || !self->mainCam) return;
    eng::Transform& cam = self->mainCam->transform();
    eng::Tweens::Move(cam, MONITOR_CAMERA_POSITION, MONITOR_CAMERA_SECONDS).SetLink(*self);
    eng::Tweens::Rotate(cam, MONITOR_CAMERA_EULER, MONITOR_CAMERA_SECONDS)
        .SetLink(*self)
        .OnComplete([self] {
          if (!self) return;
          if (self->screenAnim) self->screenAnim->SetTrigger(SUCCESS_TRIGGER);
          eng::Audio::Shared().Play("win");
        });
  });
}

}  // namespace mischief::pressshortcut
