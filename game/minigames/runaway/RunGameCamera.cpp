/*
 * Moves the chase camera through the phases of a run. In game mode Update eases it toward the
 * target plus distance; the endings switch mode first, which silences Update, and then let a
 * coroutine place the camera.
 */
#include "game/minigames/runaway/RunGameCamera.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tweens.h"

namespace mischief::runaway {

void RunGameCamera::StartGame() {
  mode = Mode::game;
  distance = GamePos;
  eng::Tweens::Rotate(transform(), GameRot, 0.5f).SetLink(*this);
}

void RunGameCamera::GameOver() {
  mode = Mode::gameOver;
  StartCoroutine(Swing(GameOverDistance));
}

void RunGameCamera::GameClear() {
  mode = Mode::gameClear;
  StartCoroutine(ClearMoves());
}

void RunGameCamera::Update() {
  if (mode != Mode::game || !target) return;
  const eng::Vec3 p = transform().position();
  const eng::Vec3 want = target->position() + distance;
  // The clamp keeps a long frame from overshooting the wanted position.
  transform().SetPosition(p + (want - p) * std::clamp(world().DeltaTime() * FOLLOW, 0.0f, 1.0f));
}

eng::Vec3 RunGameCamera::LookPoint() const {
  return target ? target->position() + eng::Vec3(0.0f, 1.5f, -0.5f) : eng::Vec3(0.0f);
}

eng::Coroutine RunGameCamera::Swing(eng::Vec3 offset) {
  // Stops the turn begun in StartGame, which would otherwise fight LookAt.
  eng::Tweens::Kill(transform());
  distance = offset;
  const eng::Vec3 s = transform().position();
  // Takes one second from a fixed start, but reads the target anew each frame because it may still
  // be moving.
  for (float e = 0.0f; e < 1.0f && target; e += world().DeltaTime()) {
    transform().SetPosition(s + (target->position() + distance - s) * std::clamp(e, 0.0f, 1.0f));
    transform().LookAt(LookPoint());
    co_await eng::NextFrame();
  }
  if (!target) co_return;
  // The loop ends before placing the camera at full progress, so the end position is set here.
  transform().SetPosition(target->position() + distance);
  transform().LookAt(LookPoint());
}

eng::Coroutine RunGameCamera::ClearMoves() {
  co_await Swing(GameClearBeforeDistance);
  co_await eng::Wait(2.0f);
  distance = GameClearAfterDistance;
  const eng::Vec3 s = transform().position();
  for (float e = 0.0f; e < 1.0f && target; e += world().DeltaTime()) {
    transform().SetPosition(s + (target->position() + distance - s) * e);
    transform().LookAt(LookPoint());
    co_await eng::NextFrame();
  }
  // Lands exactly on the final offset, if the target still exists.
  if (target) transform().SetPosition(target->position() + distance);
}

}  // namespace mischief::runaway
