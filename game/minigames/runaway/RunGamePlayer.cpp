/*
 * Moves the character along the course and settles what it meets. In game mode Update steps
 * forward and gives Sense the z before and after, and Sense handles obstacles, clear zones, the
 * lesson and the goal. The z of targetDistance ties the chase together: hits raise it toward zero,
 * the chaser follows at that offset, and the manager reads it through Caught. The two endings run
 * as coroutines, which can move the character freely because the mode change has already stopped
 * Update.
 */
#include "game/minigames/runaway/RunGamePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"
#include "game/minigames/runaway/RunGameManager.h"

namespace mischief::runaway {

void RunGamePlayer::StartGame() {
  mode = RunState::game;
  if (anim) anim->SetBool(CharacterParams::RUNNING, true);
  eng::Tweens::Rotate(transform(), eng::Vec3(0.0f), 0.3f).SetLink(*this);
}

void RunGamePlayer::TutorialGame() {
  mode = RunState::tutorial;
  // Zero speed holds the pose in mid-stride; the mode change is what stops the movement.
  if (anim) anim->speed = 0.0f;
}

void RunGamePlayer::RestartGame() {
  mode = RunState::game;
  if (anim) anim->speed = 1.0f;
}

void RunGamePlayer::GameOver() {
  mode = RunState::gameOver;
  if (anim) anim->speed = 1.0f;
  StartCoroutine(CaughtRun());
}

void RunGamePlayer::GameClear() {
  mode = RunState::gameClear;
  StartCoroutine(ClearRun());
}

void RunGamePlayer::SwipePlayer(float move) {
  eng::Vec3 p = transform().position();
  p.x = std::clamp(p.x + move, -widthRange, widthRange);
  transform().SetPosition(p);
}

void RunGamePlayer::HitObject() {
  if (bDelay) return;
  bDelay = true;
  targetDistance.z += GAP_PER_HIT;
  ++hits;
  StartCoroutine(Stumble());
}

eng::Coroutine RunGamePlayer::Stumble() {
  if (anim) anim->SetTrigger(CharacterParams::HIT);
  eng::Audio::Shared().Play("slap");
  // Speed 5 drops to 0.5 for half a second. bDelay must stay set until the speed is restored, or a
  // second stumble would save the slowed speed and put that back.
  const float saved = speed;
  speed *= STUMBLE_SPEED;
  co_await eng::Wait(STUMBLE_SECONDS);
  speed = saved;
  bDelay = false;
}

void RunGamePlayer::Update() {
  if (mode != RunState::game) return;
  const float from = transform().position().z;
  transform().SetPosition(transform().position() + dir * speed * world().DeltaTime());
  Sense(from, transform().position().z);
}

// What the character met this frame, in the order it met them along the course, so a goal line
// crossed before the catching obstacle is known to have come first.
void RunGamePlayer::Sense(float fromZ, float toZ) {
  const eng::Vec3 me = transform().position();
  struct Met {
    float z;
    int what;  // 0 obstacle, 1 clear, 2 tutorial, 3 goal
    size_t index;
  };
  std::vector<Met> met;
  for (size_t i = 0; i < obstacles.size(); ++i) {
    RunGameObjects* o = obstacles[i].Get();
    if (!o || o->bCol) continue;
    const eng::Vec3 at = o->transform().position();
    // Tested at the position the frame ends on: both centre distances must be under half the
    // summed sizes, and edges that just touch do not count.
    if (std::abs(at.z - me.z) < (OBSTACLE_DEPTH + CHARACTER_WIDTH) * 0.5f &&
        std::abs(at.x - me.x) < (o->width + CHARACTER_WIDTH) * 0.5f)
      met.push_back({at.z - OBSTACLE_DEPTH * 0.5f, 0, i});
  }
  // Zones count after fromZ and up to toZ inclusive, so one at 10.0 is met by the step from 9.9 to
  // 10.0 and not again by the next.
  for (size_t i = 0; i < clearZones.size(); ++i)
    if (clearZones[i] > fromZ && clearZones[i] <= toZ) met.push_back({clearZones[i], 1, i});
  if (tutorialZone > fromZ && tutorialZone <= toZ) met.push_back({tutorialZone, 2, 0});
  if (!bGoal && goalZone > fromZ && goalZone <= toZ) met.push_back({goalZone, 3, 0});
  // Stable, so things at the same z keep the order they were added in: an obstacle whose near face
  // lies on the goal line counts before the goal.
  std::stable_sort(met.begin(), met.end(), [](const Met& a, const Met& b) { return a.z < b.z; });
  for (const Met& m : met) {
    switch (m.what) {
      case 0:
        HitObject();
        // Done even when HitObject ignored the hit; it sets bCol, which keeps the obstacle from
        // being sensed again.
        obstacles[m.index]->Knock();
        break;
      case 1:
        targetDistance.z = CLEAR_GAP;
        // The gain builds up from zone to zone: 5, then 6, then 7.2.
        speed *= CLEAR_SPEED_UP;
        clearZones[m.index] = -1e9f;  // a zone acts once
        break;
      case 2:
        tutorialZone = -1.0f;
        if (manager) manager->TutorialGame();
        break;
      case 3:
        bGoal = true;
        // Judged with the gap as it stands at this point of the sorted order, so later hits in the
        // same frame cannot change it.
        goalFirst = !Caught();
        break;
    }
    if (mode == RunState::tutorial) break;  // frozen: the rest is met when the run resumes
  }
}

// Caught: the character stumbles on a little, then gives up facing the chaser.
eng::Coroutine RunGamePlayer::CaughtRun() {
  // Starting at 3 and losing 1 per second, the character covers about 2.5 units in this second.
  float v = 3.0f;
  for (float t = 0.0f; t < 1.0f; t += world().DeltaTime()) {
    transform().SetPosition(transform().position() + dir * v * world().DeltaTime());
    v = std::max(0.0f, v - world().DeltaTime());
    co_await eng::NextFrame();
  }
  if (anim) {
    anim->SetBool(CharacterParams::RUNNING, false);
    anim->SetTrigger(CharacterParams::SURPRISED);
  }
  eng::Tweens::Rotate(transform(), eng::Vec3(0.0f, 180.0f, 0.0f), 0.25f).SetLink(*this);
}

// Safe: a straight run to the goal marker, a crouch facing the camera's side, then a dance.
eng::Coroutine RunGamePlayer::ClearRun() {
  const eng::Vec3 from = transform().position();
  const eng::Vec3 to = goalPosition;
  // A zero-length vector has no direction to face, so a character already at the marker keeps its
  // heading.
  if (glm::length(to - from) > 1e-3f) transform().SetForward(to - from);
  for (float t = 0.0f; t < 1.0f; t += world().DeltaTime()) {
    transform().SetPosition(from + (to - from) * t);
    co_await eng::NextFrame();
  }
  // The loop ends without drawing t = 1, so the exact marker position is set here.
  transform().SetPosition(to);
  if (anim) anim->SetBool(CharacterParams::RUNNING, false);
  // Starts the turn below from zero, whatever heading the run to the marker had.
  transform().SetEulerAngles(eng::Vec3(0.0f));
  eng::Tweens::Rotate(transform(), eng::Vec3(0.0f, 90.0f, 0.0f), 0.25f).SetLink(*this);
  co_await eng::Wait(1.25f);
  if (anim) anim->SetTrigger(CharacterParams::LAUGH);
  co_await eng::Wait(0.8f);
  if (anim) anim->SetTrigger(CharacterParams::WAVE);
}

}  // namespace mischief::runaway
