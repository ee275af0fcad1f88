/*
 * Plays the prank as two coroutines around the tap. DelayStartGame turns the victim, sets both
 * poses and opens play; OnTapped starts Jab, which waits for the thrust to finish, launches the
 * victim and ends in WinGame. Camera views are only ever hidden, in order, so each step uncovers
 * the next one.
 */
#include "game/minigames/buttjutsu/ButtJutsuGameManager.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/buttjutsu/ButtJutsuAnimations.h"

namespace mischief::buttjutsu {

namespace P = ButtJutsuParams;

// The cast gives null when the running manager belongs to another kind.
ButtJutsuGameManager* ButtJutsuGameManager::GetInstance() {
  return dynamic_cast<ButtJutsuGameManager*>(BaseGameManager::Instance());
}

void ButtJutsuGameManager::Awake() {
  TapPrankGameManager::Awake();
  Hide(boomText);
  if (launchTrail) launchTrail->emitting = false;
}

void ButtJutsuGameManager::Init(const ButtJutsuDataSet& data) {
  ShowCast(data.TargetIndex, data.PlayerIndex);
}

eng::Coroutine ButtJutsuGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_WAIT);
  if (victimRoot)
    eng::Tweens::Rotate(*victimRoot, eng::Vec3(0, VICTIM_TURN_YAW, 0), VICTIM_TURN_DURATION)
        .SetLink(*this);
  Trigger(rivalAnim, P::BUTT);
  Trigger(playerAnim, P::PRE_JUTSU);
  Hide(camAngle1);
  eng::Audio::Shared().Play("whoosh", 0.5f);
  // The turn takes 0.5 s of these 0.7 s, so the victim has been facing away for 0.2 s when play
  // begins.
  co_await eng::Wait(PLAY_AFTER_TURN);

  BeginPlay();
}

void ButtJutsuGameManager::OnTapped() {
  StartCoroutine(Jab());
}

eng::Coroutine ButtJutsuGameManager::Jab() {
  if (timer) timer->StopPlay();
  SetGameState(GameState::PreGameOver);
  if (timer) timer->gameObject().SetActive(false);
  co_await eng::Wait(JAB_DELAY);

  Trigger(playerAnim, P::JUTSU);
  eng::Audio::Shared().Play("whoosh", 0.7f);
  // Without a player animator (a template fault) the prank goes on rather than wait for ever;
  // once the state has been left (a transition out at exit time 1 never shows a time past 1)
  // it has played once too.
  co_await eng::Until(
      [this] { return !playerAnim || playerAnim->GetCurrentStateInfo().IsName(P::JUTSU); });
  // The first wait is needed because the trigger may not take effect at once; testing only for
  // having left the state would then pass before the jab began.
  co_await eng::Until([this] {
    if (!playerAnim) return true;
    const eng::AnimatorStateInfo s = playerAnim->GetCurrentStateInfo();
    return !s.IsName(P::JUTSU) || s.normalizedTime > 1.0f;
  });

  if (boomEffect) boomEffect->Play();
  if (smokeEffect) smokeEffect->Play();
  if (boomText) {
    boomText->SetActive(true);
    // Starts small so that OutBack can swell the word past full size before it settles at 1.
    boomText->transform().SetLocalScale(eng::Vec3(0.2f));
    eng::Tweens::Scale(boomText->transform(), 1.0f, 0.35f)
        .SetEase(eng::Ease::OutBack)
        .SetLink(*this);
    Invoke(BOOM_TEXT_SECONDS, [this] { Hide(boomText); });
  }
  eng::Audio::Shared().Play("slap");
  eng::Audio::Shared().Play("pop");
  if (launchTrail) launchTrail->emitting = true;
  if (victimRoot)
    eng::Tweens::Jump(*victimRoot, launchTarget, LAUNCH_HEIGHT, LAUNCH_JUMPS, LAUNCH_DURATION)
        .SetLink(*this);
  // The flight lasts 8 s, but the waits here total 2.15 s, so the win comes while the victim is
  // still in the air.
  co_await eng::Wait(FLIGHT_VIEW_DELAY);
  Hide(camAngle2);

  co_await eng::Wait(WIN_DELAY);
  Hide(boomText);
  Trigger(playerAnim, P::WIN);
  Hide(camAngle3);
  WinGame(0.0f);
}

// Confetti after `delay`, the report a moment later.
void ButtJutsuGameManager::WinGame(float delay) {
  // Checked before Win sets a result, so a repeated call does not play the fanfare again.
  if (!HasResult()) eng::Audio::Shared().Play("win", 0.8f);
  // The report time comes first, then the confetti time: a delay of 0 gives confetti at once and
  // the report after 1 s.
  Win(delay + CLEAR_REPORT_DELAY, delay);
}

}  // namespace mischief::buttjutsu
