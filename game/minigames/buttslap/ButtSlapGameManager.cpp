#include "game/minigames/buttslap/ButtSlapGameManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/EffectManager.h"
#include "game/minigames/buttslap/ButtSlapAnimations.h"

namespace mischief::buttslap {

namespace P = ButtSlapParams;

ButtSlapGameManager* ButtSlapGameManager::GetInstance() {
  return dynamic_cast<ButtSlapGameManager*>(BaseGameManager::Instance());
}

void ButtSlapGameManager::Init(const ButtSlapDataSet& data) {
  ShowCast(data.TargetIndex, data.PlayerIndex);
}

eng::Coroutine ButtSlapGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_WAIT);
  Trigger(rivalAnim, P::GIRL_WALK);
  Trigger(playerAnim, P::BOY_WALK);
  if (bgMover) bgMover->isRunning = true;
  if (playerRoot && victimRoot)
    eng::Tweens::MoveX(*playerRoot, victimRoot->position().x - BEHIND_VICTIM, WALK_UP_DURATION)
        .SetLink(*this);
  co_await eng::Wait(PLAY_AFTER_WALK_START);

  BeginPlay();
}

void ButtSlapGameManager::OnTapped() {
  StartCoroutine(Slap());
}

eng::Coroutine ButtSlapGameManager::Slap() {
  SetGameState(GameState::PreGameOver);
  if (timer) timer->isStarted = false;

  Trigger(playerAnim, P::SPANK);
  // Without a player animator (a template fault) the prank goes on rather than wait forever.
  co_await eng::Until(
      [this] { return !playerAnim || playerAnim->GetCurrentStateInfo().IsName(P::SPANK); });
  if (timer) timer->gameObject().SetActive(false);
  co_await eng::Until([this] {
    if (!playerAnim) return true;
    const eng::AnimatorStateInfo s = playerAnim->GetCurrentStateInfo();
    // Once the state has been left its 80 % has passed too.
    return !s.IsName(P::SPANK) || s.normalizedTime > SPANK_HIT_TIME;
  });

  Trigger(rivalAnim, P::LOOK_BACK);
  eng::Audio::Shared().Play("slap");
  if (bgMover) bgMover->isRunning = false;
  if (boomEffect) boomEffect->Play();
  if (camAngle1) camAngle1->SetActive(false);
  if (playerRoot) {
    // Out of the victim's way first (toward the street side), so she runs past him, not through.
    eng::Tweens::MoveZ(*playerRoot, playerRoot->position().z - RUN_OFF_SIDESTEP,
                       RUN_OFF_DURATION * 0.3f)
        .SetEase(eng::Ease::OutQuad)
        .SetLink(*this);
    eng::Tweens::MoveX(*playerRoot, playerRoot->position().x + RUN_OFF_DISTANCE, RUN_OFF_DURATION)
        .SetEase(eng::Ease::Linear)
        .SetLink(*this)
        .OnComplete([this] {
          if (playerRoot)
            eng::Tweens::Rotate(*playerRoot, eng::Vec3(0, PLAYER_CHEER_YAW, 0),
                                PLAYER_TURN_DURATION)
                .SetLink(*this);
          Trigger(playerAnim, P::WIN);
          WinGame(0.0f);
        });
  } else {
    WinGame(RUN_OFF_DURATION);
  }

  co_await eng::Wait(ANGRY_DELAY);
  Trigger(rivalAnim, P::ANGRY);
  eng::Audio::Shared().Play("buzz", 0.5f);
  if (victimRoot)
    eng::Tweens::Rotate(*victimRoot, eng::Vec3(0, VICTIM_ANGRY_YAW, 0), VICTIM_TURN_DURATION)
        .SetLink(*this);
}

// Confetti once the run-off is over, the report a moment later.
void ButtSlapGameManager::WinGame(float delay) {
  eng::Audio::Shared().Play("giggle");  // the player, pleased with herself
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::buttslap
