/*
 * Awake settles which touch handler is used and BeginPlay subscribes to it, so BeginPlay has to
 * come after Awake. From then on a press sets isClicked and a release passes control to the
 * derived class through OnTapped.
 */
#include "game/core/TapPrankGameManager.h"

#include "engine/audio/Audio.h"

#include "game/core/LoopManager.h"
#include "game/core/Variants.h"

namespace mischief {

void TapPrankGameManager::Awake() {
  BaseGameManager::Awake();
  Hide(tutorial);
  if (timer) timer->gameObject().SetActive(false);
  StartGame();
  if (!dragHandler)
    if (LoopManager* loop = LoopManager::Singleton.Get()) dragHandler = loop->dragHandler;
}

void TapPrankGameManager::ShowCast(int targetIndex, int playerIndex) {
  rivalAnim = ShowVariant(rivalAnims, targetIndex, KindName(), "TargetIndex");
  playerAnim = ShowVariant(playerAnims, playerIndex, KindName(), "PlayerIndex");
}

// Call once per game: a second call would subscribe again, and each release would then reach
// OnPointerUp twice.
void TapPrankGameManager::BeginPlay() {
  if (tutorial) tutorial->SetActive(true);
  if (timer) timer->gameObject().SetActive(true);
  if (dragHandler) {
    dragHandler->OnTouchStart()
        .Subscribe([this](const eng::Vec3&) { OnPointerDown(); })
        .AddTo(*this);
    dragHandler->OnTouchEnd().Subscribe([this](const eng::Vec3&) { OnPointerUp(); }).AddTo(*this);
  }
  SetGameState(GameState::Playing);
  if (timer) timer->StartPlay();
}

void TapPrankGameManager::OnPointerDown() {
  if (!IsPlaying()) return;
  isClicked = true;
  eng::Audio::Shared().Play("swing", 0.6f);  // the prankster winds up
}

void TapPrankGameManager::OnPointerUp() {
  // isClicked stays set after the tap, so it is leaving Playing that keeps a second release from
  // calling OnTapped again.
  if (!isClicked || !IsPlaying()) return;
  Hide(tutorial);
  OnTapped();
}

void TapPrankGameManager::Trigger(const eng::Ref<eng::Animator>& anim, const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}

// An empty reference is skipped, so a template may leave the hint out.
void TapPrankGameManager::Hide(const eng::Ref<eng::GameObject>& go) {
  if (go) go->SetActive(false);
}

}  // namespace mischief
