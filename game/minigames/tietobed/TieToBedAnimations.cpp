/*
 * Builds the victim's keyframed clips and adds them as states to the shared character controller.
 * The clips run on from one another: the eyes end the yawn at 40 and start the fall at 40, and the
 * fall ends with the body and arms where sleep begins them. The finished controller is made on
 * first use and handed to every caller.
 */
#include "game/minigames/tietobed/TieToBedAnimations.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::tietobed {

namespace {
using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;
namespace P = TieToBedParams;

constexpr Vec3 LYING{-90.0f, 0.0f, 0.0f};  // the body turned back about the feet

// Arms and mouth hold their peak until 0.9 s, then relax by 1.2 s. The left and right arm keys
// mirror each other in the sign of z, so a change to one side needs the same change on the other.
ClipPtr Yawn() {
  return CharacterClip("Yawn", 1.2f)
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)},
                         {0.4f, Vec3(0, 0, -160)},
                         {0.9f, Vec3(0, 0, -160)},
                         {1.2f, Vec3(0, 0, -6)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                         {0.4f, Vec3(0, 0, 160)},
                         {0.9f, Vec3(0, 0, 160)},
                         {1.2f, Vec3(0, 0, 6)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}, {0.4f, Vec3(-30, 0, 0)}, {1.2f, Vec3(-8, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}, {0.4f, Vec3(-30, 0, 0)}, {1.2f, Vec3(-8, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(0)}, {0.5f, Vec3(-8, 0, 0)}, {1.2f, Vec3(0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.5f, Vec3(-18, 0, 0)}, {1.2f, Vec3(0)}})
      .Face("A", {{0, 0}, {0.35f, 100}, {0.9f, 100}, {1.2f, 0}})
      .Face("EyesClosed", {{0, 0}, {0.35f, 100}, {0.9f, 100}, {1.2f, 40}})
      .Build();
}

// Falls back onto the back, arms out a little, eyes shut.
ClipPtr LieDown() {
  // The body first tips 6 degrees the other way, falls flat at 0.7 s, rebounds to -84 and settles
  // at -90 by 0.9 s. The lift reaches its full height at 0.7 s too, so these two keys belong
  // together.
  return CharacterClip("LieDown", LIE_DOWN_SECONDS)
      .Rotate(J::BODY, {{0, Vec3(0)},
                        {0.15f, Vec3(6, 0, 0)},
                        {0.7f, LYING},
                        {0.8f, Vec3(-84, 0, 0)},
                        {LIE_DOWN_SECONDS, LYING}})
      .Move({{0, Vec3(0)}, {0.7f, Vec3(0, LIE_LIFT, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.4f, Vec3(0, 0, -45)}, {0.9f, Vec3(0, 0, -12)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.4f, Vec3(0, 0, 45)}, {0.9f, Vec3(0, 0, 12)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}})
      .Face("EyesClosed", {{0, 40}, {0.5f, 100}, {LIE_DOWN_SECONDS, 100}})
      .Build();
}

// Lying asleep, breathing slowly, the head a little to one side.
ClipPtr Sleep() {
  // This clip loops, so the first and last keys of each moving joint match; a difference would
  // show as a jump every 3 seconds.
  return CharacterClip("Sleep", 3.0f, true)
      .Rotate(J::BODY, {{0, LYING}, {3.0f, LYING}})
      .Move({{0, Vec3(0, LIE_LIFT, 0)}, {3.0f, Vec3(0, LIE_LIFT, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(0)}, {1.5f, Vec3(-3, 0, 0)}, {3.0f, Vec3(0)}})
      .Rotate(J::HEAD, {{0, Vec3(0, 0, 12)}, {1.5f, Vec3(-2, 0, 14)}, {3.0f, Vec3(0, 0, 12)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -12)}, {3.0f, Vec3(0, 0, -12)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 12)}, {3.0f, Vec3(0, 0, 12)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-8, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}})
      .Face("EyesClosed", {{0, 100}, {3.0f, 100}})
      .Face("A", {{0, 0}, {1.5f, 25}, {3.0f, 0}})
      .Build();
}

// Awake and tied down: the head comes up, arms and legs tug at the straps, the body wriggles.
ClipPtr Struggle() {
  // Key times are fractions of T, so changing it alters the pace and keeps the keys in step. At
  // 0.5 s the body rolls to -4 degrees at 0.125 s and to 4 at 0.375 s. The right arm and leg
  // repeat the left side's tug half a cycle later.
  constexpr float T = 0.5f;
  return CharacterClip("Struggle", T, true)
      .Rotate(J::BODY,
              {{0, LYING}, {T * 0.25f, Vec3(-88, 0, -4)}, {T * 0.75f, Vec3(-88, 0, 4)}, {T, LYING}})
      .Move({{0, Vec3(0, LIE_LIFT, 0)},
             {T * 0.5f, Vec3(0, LIE_LIFT + 0.02f, 0)},
             {T, Vec3(0, LIE_LIFT, 0)}})
      .Rotate(J::HEAD,
              {{0, Vec3(-25, -15, 0)}, {T * 0.5f, Vec3(-30, 15, 0)}, {T, Vec3(-25, -15, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -20)}, {T * 0.5f, Vec3(-20, 0, -40)}, {T, Vec3(0, 0, -20)}})
      .Rotate(J::ARM_R, {{0, Vec3(-20, 0, 40)}, {T * 0.5f, Vec3(0, 0, 20)}, {T, Vec3(-20, 0, 40)}})
      .Rotate(J::FOREARM_L,
              {{0, Vec3(-30, 0, 0)}, {T * 0.5f, Vec3(-60, 0, 0)}, {T, Vec3(-30, 0, 0)}})
      .Rotate(J::FOREARM_R,
              {{0, Vec3(-60, 0, 0)}, {T * 0.5f, Vec3(-30, 0, 0)}, {T, Vec3(-60, 0, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-12, 0, 0)}, {T * 0.5f, Vec3(0)}, {T, Vec3(-12, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(0)}, {T * 0.5f, Vec3(-12, 0, 0)}, {T, Vec3(0)}})
      .Face("Surprised", {{0, 70}, {T, 70}})
      .Face("Angry", {{0, 60}, {T * 0.5f, 80}, {T, 60}})
      .Face("A", {{0, 60}, {T * 0.5f, 90}, {T, 60}})
      .Build();
}

std::shared_ptr<const eng::AnimatorController> Build() {
  namespace CA = CharacterAnimations;
  auto c = CA::NewController();
  CA::AddTriggeredState(*c, P::YAWN, Yawn(), {}, 0.2f, "Idle");
  // Sleep gets no trigger of its own here: it is reached by name, as the state that follows
  // LieDown.
  c->AddState("Sleep", Sleep());
  CA::AddTriggeredState(*c, P::LIE_DOWN, LieDown(), {}, 0.15f, "Sleep");
  CA::AddTriggeredState(*c, P::STRUGGLE, Struggle(), {}, 0.15f, "");
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> TieToBedController() {
  // A function-local static is initialised once, on the first call; later calls share the same
  // controller, so the victims do not each build one.
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::tietobed
