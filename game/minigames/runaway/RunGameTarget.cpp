/*
 * Moves the chaser according to its mode. During the run Update eases it toward the player's
 * position plus TargetDistance, so a hit on the player shows as the chaser drawing nearer without
 * any call between them. Catch uses the same Approach once GameOver has taken the mode away from
 * Update.
 */
#include "game/minigames/runaway/RunGameTarget.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"
#include "game/minigames/runaway/RunGamePlayer.h"

namespace mischief::runaway {

void RunGameTarget::StartGame() {
  mode = RunState::game;
  eng::Tweens::Rotate(transform(), eng::Vec3(0.0f), 1.0f).SetLink(*this);
  if (angryObj) angryObj->SetActive(false);
}

void RunGameTarget::TutorialGame() {
  mode = RunState::tutorial;
  if (anim) anim->speed = 0.0f;
}

void RunGameTarget::RestartGame() {
  mode = RunState::game;
  if (anim) anim->speed = 1.0f;
}

void RunGameTarget::GameOver() {
  mode = RunState::gameOver;
  if (anim) anim->speed = 1.0f;
  StartCoroutine(Catch());
}

void RunGameTarget::GameClear() {
  // In this mode Update does nothing; DelayClear sets it moving again half a second later.
  mode = RunState::gameOver;  // stands still a moment
  Invoke(0.5f, [this] { DelayClear(); });
}

void RunGameTarget::DelayClear() {
  mode = RunState::gameClear;
}

void RunGameTarget::Approach(const eng::Vec3& to, float dt) {
  const eng::Vec3 p = transform().position();
  // At a frame time of 0.02 this covers 6% of the way. The clamp stops a frame longer than a third
  // of a second from overshooting.
  transform().SetPosition(p + (to - p) * std::clamp(dt * FOLLOW, 0.0f, 1.0f));
}

void RunGameTarget::Update() {
  const float dt = world().DeltaTime();
  eng::Transform& t = transform();
  switch (mode) {
    case RunState::start:
      t.SetPosition(t.position() + eng::Vec3(INTRO_SPEED * dt, 0.0f, 0.0f));
      break;
    case RunState::game:
      if (player) Approach(player->transform().position() + player->TargetDistance(), dt);
      break;
    case RunState::gameClear:
      t.SetPosition(t.position() + eng::Vec3(0.0f, 0.0f, CLEAR_SPEED * dt));
      break;
    default:
      break;
  }
}

eng::Coroutine RunGameTarget::Catch() {
  for (float e = 0.0f; e < 1.0f && player; e += world().DeltaTime()) {
    Approach(player->transform().position(), world().DeltaTime());
    co_await eng::NextFrame();
  }
  if (anim) {
    anim->SetBool(CharacterParams::RUNNING, false);
    anim->SetTrigger(CharacterParams::LAUGH);
  }
  // Then eases back to one unit behind the character, so the two do not stand in the same spot.
  for (float e = 0.0f; e < 0.5f && player; e += world().DeltaTime()) {
    Approach(player->transform().position() - eng::Vec3(0, 0, 1), world().DeltaTime());
    co_await eng::NextFrame();
  }
}

}  // namespace mischief::runaway
