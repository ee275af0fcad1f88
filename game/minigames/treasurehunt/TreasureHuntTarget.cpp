/*
 * Passes the game's signals on to the character's eyes and animator, doing nothing where one is
 * absent, and supplies the controller that answers the sad trigger.
 */
#include "game/minigames/treasurehunt/TreasureHuntTarget.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::treasurehunt {

void TreasureHuntTarget::SetEyeMovement(const eng::Vec3& point) {
  if (eyes) eyes->SetEyeMovement(point);
}

void TreasureHuntTarget::SadFace() {
  if (anim) anim->SetTrigger(SAD_TRIGGER);
}

void TreasureHuntTarget::Blink() {
  if (eyes) eyes->Blink();
}

// Built on the first call and then shared by all characters; it is const because a change would
// reach every one of them.
std::shared_ptr<const eng::AnimatorController> TreasureHuntTarget::Controller() {
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    namespace J = CharacterJoints;
    using eng::Vec3;
    // The head and spine bend by 0.25 s, hold until 1.0 s and are back at 1.3 s. Each track ends
    // on its first value, which for the arms is a 6 degree tilt and not zero, so the pose finishes
    // where it began.
    auto sad =
        CharacterClip("Sad", 1.3f)
            .Face("Sad", {{0, 0}, {0.2f, 100}, {1.0f, 100}, {1.3f, 0}})
            .Rotate(
                J::HEAD,
                {{0, Vec3(0)}, {0.25f, Vec3(18, 0, 0)}, {1.0f, Vec3(18, 0, 0)}, {1.3f, Vec3(0)}})
            .Rotate(J::SPINE,
                    {{0, Vec3(0)}, {0.25f, Vec3(6, 0, 0)}, {1.0f, Vec3(6, 0, 0)}, {1.3f, Vec3(0)}})
            .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)},
                               {0.25f, Vec3(-8, 0, -2)},
                               {1.0f, Vec3(-8, 0, -2)},
                               {1.3f, Vec3(0, 0, -6)}})
            .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)},
                               {0.25f, Vec3(-8, 0, 2)},
                               {1.0f, Vec3(-8, 0, 2)},
                               {1.3f, Vec3(0, 0, 6)}})
            .Build();
    auto c = CharacterAnimations::NewController();
    CharacterAnimations::AddTriggeredState(*c, SAD_TRIGGER, sad);
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace mischief::treasurehunt
