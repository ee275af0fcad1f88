/*
 * Runs one round of the prank, from showing the chosen victim to the win view. Init picks the
 * victim before it starts the game; Update then turns presses into swings and lights the guide.
 * DistanceToMark serves the guide, the swing and the autoplay bot alike, so the ring lights
 * exactly where a blow would land. A hit sets off timed follow-ups (sounds, the dropping piece,
 * the win sequence), while a miss leaves the round running.
 */
#include "game/minigames/smashhead/SmashHeadGameManager.h"

#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/EffectManager.h"
#include "game/core/Variants.h"
#include "game/minigames/smashhead/SmashHeadAnimations.h"

namespace mischief::smashhead {

namespace P = SmashHeadParams;

SmashHeadGameManager* SmashHeadGameManager::GetInstance() {
  return dynamic_cast<SmashHeadGameManager*>(BaseGameManager::Instance());
}

void SmashHeadGameManager::Init(const SmashHeadDataSet& data) {
  victim = ShowVariant(victims, data.TargetIndex, KindName(), "TargetIndex");
  victimHead = victim ? victim->VictimHead : eng::Ref<eng::Transform>();
  StartGame();
  SetUpRewardButton();
}

void SmashHeadGameManager::SetUpRewardButton() {
  if (shit) shit->SetActive(false);
  if (hammer) hammer->SetActive(true);
  ButtonElement* b = rewardButton.Get();
  if (!b) return;
  b->gameObject().SetActive(true);
  reward_ = &RewardButton::Attach(*b, RewardButton::Mode::Help, *this, [this] { GrantShit(); });
  // The offer ends with the first swing, even a miss, because Swing counts before it tests the
  // distance.
  reward_->canAsk = [this] { return IsPlaying() && swings_ == 0; };
}

void SmashHeadGameManager::GrantShit() {
  if (isUsingShit) return;
  isUsingShit = true;
  if (shit) shit->SetActive(true);
  if (hammer) hammer->SetActive(false);
  if (ButtonElement* b = rewardButton.Get()) {
    if (b->checkImage) b->checkImage->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
  }
  eng::Audio::Shared().Play("pop");
}

float SmashHeadGameManager::DistanceToMark() const {
  const SmashHeadVictim* v = victim.Get();
  const eng::Animator* player = playerAnim.Get();
  // Infinity is out of reach in each comparison: the guide stays dark and Swing takes the miss
  // path, so its hit path can use victim without a check.
  if (!v || !v->trans || !player) return std::numeric_limits<float>::infinity();
  // With the prankster at x = 0.55 the mark is at 0.05: a victim at 0.30 is 0.25 away and in
  // reach, one at 0.40 is 0.35 away and out.
  const float mark = player->transform().position().x - MARK_OFFSET;
  return std::fabs(v->trans->position().x - mark);
}

void SmashHeadGameManager::Update() {
  if (!IsPlaying()) return;
  const float d = DistanceToMark();
  const bool pressed = world().System<eng::Input>().GetMouseButtonDown(0);
  if (pressed && !eng::EventSystem::Get().currentSelectedGameObject()) Swing();
  // Swing may just have won and hidden the guide; going on with the old distance would light it
  // again.
  if (!IsPlaying() || !victim) return;
  victim->ShowHitGuide(d < REACH);
  // A tick as the ring lights: now is the time to swing.
  if (d < REACH && !inReach_) eng::Audio::Shared().Play("click", 0.6f);
  // Kept between frames so the tick sounds once per entry, not on every frame in reach.
  inReach_ = d < REACH;
}

void SmashHeadGameManager::Swing() {
  ++swings_;
  if (rewardButton) rewardButton->gameObject().SetActive(false);
  if (playerAnim) playerAnim->SetTrigger(P::HIT);
  if (DistanceToMark() >= REACH) {
    eng::Audio::Shared().Play("whoosh", 0.7f);
    return;
  }
  eng::Audio::Shared().Play("whoosh", 0.5f);
  Invoke(SmashHeadVictim::HIT_DELAY, [] {
    eng::Audio::Shared().Play("slap");
    eng::Audio::Shared().Play("pop", 0.6f);
  });
  victim->GetHit();
  if (isUsingShit) StartCoroutine(DropPiece());
  WinGame(WIN_DELAY);
}

// The piece leaves the prop and settles on the head, 0.4 s after the swing in all.
eng::Coroutine SmashHeadGameManager::DropPiece() {
  co_await eng::Wait(SmashHeadVictim::HIT_DELAY + PIECE_DELAY);
  eng::GameObject* piece = shitPiece.Get();
  eng::Transform* head = victimHead.Get();
  if (!piece || !head) co_return;
  // The new parent comes first: the tweens below work in local space, so zero then means the head,
  // and the piece follows it.
  piece->transform().SetParent(head, true);
  eng::Tweens::MoveLocal(piece->transform(), eng::Vec3(0.0f), PIECE_SECONDS).SetLink(*this);
  // Upright on the head, whichever way the prop held it.
  eng::Tweens::RotateLocalQuaternion(piece->transform(), eng::QUAT_IDENTITY, PIECE_SECONDS)
      .SetLink(*this);
}

void SmashHeadGameManager::WinGame(float delay) {
  // A round has one result; a second call must not start another win sequence.
  if (HasResult()) return;
  Win(delay + CLEAR_REPORT_DELAY, delay);
  if (victim) victim->ShowHitGuide(false);
  if (hint) hint->SetActive(false);
  StartCoroutine(WinSequence(delay));
}

eng::Coroutine SmashHeadGameManager::WinSequence(float delay) {
  co_await eng::Wait(delay);
  if (victim) victim->ShowHitGuide(false);
  if (cam) cam->MoveTo(WIN_CAMERA_POSITION, WIN_CAMERA_ROTATION, CAMERA_SECONDS);
  if (playerAnim) playerAnim->SetTrigger(P::WIN);
  eng::Audio::Shared().Play("win", 0.8f);
}

}  // namespace mischief::smashhead
