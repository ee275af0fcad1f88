/*
 * Keys the line-way clips by hand and adds them to copies of the shared character controller, one
 * for the sneakers and one for the guards. A looping clip ends on the pose it began with, so it
 * repeats without a jump; the slump is the one clip that does not loop. Both controllers are built
 * on first request and then shared by all callers.
 */
#include "game/minigames/lineway/LineWayAnimations.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::lineway {

namespace {
using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;
namespace S = LineWayStates;

// Bent low, arms tucked in, knees high: one tiptoe step per half second.
ClipPtr Sneak() {
  // The legs run half a cycle apart: at 0 the left thigh is at -50 and the right at 10, and at 0.5
  // they have swapped. The arm opposite the raised leg swings further, -40 against -30. The body
  // rises twice per loop, at 0.25 and 0.75, once for each step. The head tips back 18 degrees
  // against the spine's 24, so the character still looks ahead while it glances from side to side.
  return CharacterClip(S::SNEAKING, 1.0f, true)
      .Move({{0, Vec3(0, -0.07f, 0)},
             {0.25f, Vec3(0, -0.04f, 0)},
             {0.5f, Vec3(0, -0.07f, 0)},
             {0.75f, Vec3(0, -0.04f, 0)},
             {1.0f, Vec3(0, -0.07f, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(24, 0, 0)}, {0.5f, Vec3(24, 0, 0)}, {1.0f, Vec3(24, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(-18, -8, 0)}, {0.5f, Vec3(-18, 8, 0)}, {1.0f, Vec3(-18, -8, 0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-30, 0, -20)}, {0.5f, Vec3(-40, 0, -20)}, {1.0f, Vec3(-30, 0, -20)}})
      .Rotate(J::ARM_R, {{0, Vec3(-40, 0, 20)}, {0.5f, Vec3(-30, 0, 20)}, {1.0f, Vec3(-40, 0, 20)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-80, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-80, 0, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-50, 0, 0)}, {0.5f, Vec3(10, 0, 0)}, {1.0f, Vec3(-50, 0, 0)}})
      .Rotate(J::SHIN_L, {{0, Vec3(60, 0, 0)}, {0.5f, Vec3(20, 0, 0)}, {1.0f, Vec3(60, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(10, 0, 0)}, {0.5f, Vec3(-50, 0, 0)}, {1.0f, Vec3(10, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(20, 0, 0)}, {0.5f, Vec3(60, 0, 0)}, {1.0f, Vec3(20, 0, 0)}})
      .Face("Smile", {{0, 60}, {1.0f, 60}})
      .Build();
}

// Hops from foot to foot with the arms waving overhead.
ClipPtr Dance() {
  // The hops peak at 0.2 and 0.6 and land at 0, 0.4 and 0.8, which is where the lifted leg changes
  // over. The arms are at 150 and 120 in turn, so both lean to the same side instead of opening
  // and closing.
  return CharacterClip(S::DANCE, 0.8f, true)
      .Move({{0, Vec3(0)},
             {0.2f, Vec3(0, 0.12f, 0)},
             {0.4f, Vec3(0)},
             {0.6f, Vec3(0, 0.12f, 0)},
             {0.8f, Vec3(0)}})
      .Rotate(J::HIPS, {{0, Vec3(0, -20, 0)}, {0.4f, Vec3(0, 20, 0)}, {0.8f, Vec3(0, -20, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -150)}, {0.4f, Vec3(0, 0, -120)}, {0.8f, Vec3(0, 0, -150)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 120)}, {0.4f, Vec3(0, 0, 150)}, {0.8f, Vec3(0, 0, 120)}})
      .Rotate(J::LEG_L, {{0, Vec3(-30, 0, 0)}, {0.4f, Vec3(0)}, {0.8f, Vec3(-30, 0, 0)}})
      .Rotate(J::SHIN_L, {{0, Vec3(40, 0, 0)}, {0.4f, Vec3(0)}, {0.8f, Vec3(40, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(0)}, {0.4f, Vec3(-30, 0, 0)}, {0.8f, Vec3(0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(0)}, {0.4f, Vec3(40, 0, 0)}, {0.8f, Vec3(0)}})
      .Face("Smile", {{0, 100}, {0.8f, 100}})
      .Face("A", {{0, 40}, {0.4f, 90}, {0.8f, 40}})
      .Build();
}

// Caught: the shoulders drop, the head hangs, and it stays that way.
ClipPtr Miserable() {
  // Without the loop flag the last keys, at 0.6, are the pose that stays. The face leads the body:
  // Pain is already at 90 by 0.3, when the spine is only partly bent.
  return CharacterClip(S::MISERABLE, 0.6f)
      .Move({{0, Vec3(0)}, {0.6f, Vec3(0, -0.05f, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(0)}, {0.6f, Vec3(18, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.6f, Vec3(28, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.6f, Vec3(10, 0, -2)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.6f, Vec3(10, 0, 2)}})
      .Face("Pain", {{0, 0}, {0.3f, 90}, {0.6f, 100}})
      .Face("EyesClosed", {{0, 0}, {0.6f, 40}})
      .Build();
}

// The guard's alarm: a jump back, hands up, shaking; held until the guard is reset.
ClipPtr Panic() {
  // The lowest key is still 0.04 up, so the guard never quite settles during the alarm. The clip
  // loops for as long as the state plays; Enemy::Reset ends it by playing Idle.
  return CharacterClip(S::PANIC, 0.5f, true)
      .Move({{0, Vec3(0, 0.04f, 0)}, {0.25f, Vec3(0, 0.1f, 0)}, {0.5f, Vec3(0, 0.04f, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(-10, 0, 0)}, {0.5f, Vec3(-10, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(-6, -10, 0)}, {0.25f, Vec3(-6, 10, 0)}, {0.5f, Vec3(-6, -10, 0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(0, 0, -150)}, {0.25f, Vec3(0, 0, -165)}, {0.5f, Vec3(0, 0, -150)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 150)}, {0.25f, Vec3(0, 0, 165)}, {0.5f, Vec3(0, 0, 150)}})
      .Face("Surprised", {{0, 100}, {0.5f, 100}})
      .Face("Angry", {{0, 60}, {0.5f, 60}})
      .Build();
}

// Sneaking is made the default so that a fresh copy starts in it without a Play call.
std::shared_ptr<const eng::AnimatorController> BuildSneaker() {
  auto c = CharacterAnimations::NewController();
  c->AddState(S::SNEAKING, Sneak());
  c->AddState(S::DANCE, Dance());
  c->AddState(S::MISERABLE, Miserable());
  c->defaultState = S::SNEAKING;
  return c;
}

// Only the alarm is added. The Idle state that Enemy plays has to come from the shared controller.
std::shared_ptr<const eng::AnimatorController> BuildGuard() {
  auto c = CharacterAnimations::NewController();
  c->AddState(S::PANIC, Panic());
  return c;
}
}  // namespace

// The local static is built on the first call, and C++ guarantees that happens once even with
// several threads. Callers share it through a pointer to const, so they can't alter it for each
// other.
std::shared_ptr<const eng::AnimatorController> SneakerController() {
  static std::shared_ptr<const eng::AnimatorController> controller = BuildSneaker();
  return controller;
}

std::shared_ptr<const eng::AnimatorController> GuardController() {
  static std::shared_ptr<const eng::AnimatorController> controller = BuildGuard();
  return controller;
}

}  // namespace mischief::lineway
