#include "game/minigames/buttslap/ButtSlapAnimations.h"

#include "game/content/ActionClips.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::buttslap {

namespace {
using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;
namespace P = ButtSlapParams;

// The hand lands at about 60 % of the clip, well before the manager's 80 % mark.
ClipPtr Spank() {
  return CharacterClip("Spank", 0.8f)
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                         {0.28f, Vec3(70, 0, 35)},
                         {0.48f, Vec3(-75, 0, -15)},
                         {0.62f, Vec3(-60, 0, -10)},
                         {0.8f, Vec3(0, 0, 6)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)},
                             {0.28f, Vec3(-50, 0, 0)},
                             {0.48f, Vec3(-5, 0, 0)},
                             {0.8f, Vec3(-8, 0, 0)}})
      .Rotate(J::SPINE,
              {{0, Vec3(0)}, {0.28f, Vec3(-6, 25, 0)}, {0.48f, Vec3(14, -20, 0)}, {0.8f, Vec3(0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.28f, Vec3(0, -15, 0)}, {0.8f, Vec3(0)}})
      .Move({{0, Vec3(0)}, {0.48f, Vec3(0, -0.04f, 0.1f)}, {0.8f, Vec3(0)}})
      .Face("Smile", {{0, 0}, {0.2f, 100}, {0.8f, 100}})
      .Face("A", {{0, 0}, {0.4f, 0}, {0.5f, 80}, {0.8f, 40}})
      .Build();
}

// A jump at the slap, a hand to the smarting spot, a look back over the right shoulder.
ClipPtr LookBack() {
  return CharacterClip("LookBack", 0.7f)
      .Move({{0, Vec3(0)}, {0.12f, Vec3(0, 0.14f, 0.05f)}, {0.3f, Vec3(0)}, {0.7f, Vec3(0)}})
      .Rotate(J::SPINE, {{0, Vec3(0)},
                         {0.12f, Vec3(-12, 0, 0)},
                         {0.35f, Vec3(-4, 35, 0)},
                         {0.7f, Vec3(-4, 40, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.35f, Vec3(0, 45, 0)}, {0.7f, Vec3(0, 50, 0)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.2f, Vec3(40, 0, 20)}, {0.7f, Vec3(40, 0, 20)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-8, 0, 0)}, {0.2f, Vec3(-70, 0, 0)}, {0.7f, Vec3(-70, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.12f, Vec3(0, 0, -50)}, {0.7f, Vec3(0, 0, -25)}})
      .Face("Surprised", {{0, 0}, {0.08f, 100}, {0.7f, 70}})
      .Face("Pain", {{0, 0}, {0.1f, 80}, {0.7f, 40}})
      .Build();
}

std::shared_ptr<const eng::AnimatorController> Build() {
  namespace CA = CharacterAnimations;
  auto c = CA::NewController();
  c->AddState("RunOff", CA::Run());
  CA::AddTriggeredState(*c, P::BOY_WALK, CA::Walk(), {}, 0.2f, "");
  CA::AddTriggeredState(*c, P::GIRL_WALK, CA::Walk(), {}, 0.2f, "");
  CA::AddTriggeredState(*c, P::SPANK, Spank(), {}, 0.05f, "RunOff");
  CA::AddTriggeredState(*c, P::WIN, ActionClips::Cheer(), {}, 0.2f, "");
  CA::AddTriggeredState(*c, P::LOOK_BACK, LookBack(), {}, 0.06f, "Idle");
  // "Angry" is the shared controller's own trigger, whose state would go back to Idle at its
  // end; leaving a little earlier into the held glare keeps the victim cross until the level
  // moves on.
  c->AddState("AngryHold", ActionClips::AngryHold());
  c->AddTransition(P::ANGRY, "AngryHold").ExitTime(0.9f).Duration(0.25f);
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> ButtSlapController() {
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::buttslap
