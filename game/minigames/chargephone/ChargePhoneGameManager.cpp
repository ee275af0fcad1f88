/*
 * Runs the level from its opening shot to the win. Awake starts the game and listens to the wire,
 * DelayStartGame shows the phone and then opens play, and a connection reaches ConnectToCharger,
 * which ends in WinGame. SetLevel supplies the camera's resting pose, which the opening needs to
 * find its way back.
 */
#include "game/minigames/chargephone/ChargePhoneGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"

namespace mischief::chargephone {

ChargePhoneGameManager* ChargePhoneGameManager::GetInstance() {
  return dynamic_cast<ChargePhoneGameManager*>(BaseGameManager::Instance());
}

void ChargePhoneGameManager::Awake() {
  BaseGameManager::Awake();
  isCustomLighting = true;
  customShadowDistance = 50.0f;
  StartGame();
  connectables.clear();
  for (Connectable* c : world().FindObjectsOfType<Connectable>()) connectables.emplace_back(c);
  if (wire) {
    wire->Connected.Subscribe([this](bool value) { ConnectToCharger(value); }).AddTo(*this);
    wire->SetColor(wireColor);
  }
}

void ChargePhoneGameManager::SetLevel(const ChargePhoneLayout& layout) {
  if (table) table->Arrange(layout);
  // Kept as well as applied, so that Awake sets the same colour whichever of the two runs first.
  wireColor = layout.cableColor;
  if (wire) wire->SetColor(wireColor);
  // The camera's start pose is where the table's view puts it.
  if (camera) {
    camera->originalPos = camera->transform().position();
    camera->originalRot = camera->transform().eulerAngles();
  }
}

eng::Coroutine ChargePhoneGameManager::DelayStartGame() {
  co_await eng::NextFrame();
  if (camera && wire && wire->Phone())
    camera->LookAt(wire->Phone()->transform().position(), PHONE_VIEW_OFFSET);
  co_await eng::Wait(PHONE_VIEW_SECONDS);
  // The move back is started but not awaited, so play opens while the camera is still travelling.
  if (camera) camera->MoveToOriginal(CAMERA_BACK_SECONDS);
  // A plug that went in during the opening has already won: the state stays Win.
  if (!HasResult()) SetGameState(GameState::Playing);
}

void ChargePhoneGameManager::ConnectToCharger(bool) {
  if (charging_) return;
  charging_ = true;
  if (phoneAnim) phoneAnim->SetTrigger(CHARGE);
  eng::Audio::Shared().Play("coin");
  WinGame(CHARGE_WIN_DELAY);
}

void ChargePhoneGameManager::WinGame(float delay) {
  // Both times count from this call: a delay of 2 gives confetti at 2 s and the report at 2 + 1 =
  // 3 s.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

bool ChargePhoneGameManager::IsAllConnected() const {
  for (const auto& c : connectables)
    if (c && c->IsConnected()) return true;
  return false;
}

}  // namespace mischief::chargephone
