#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::chargephone {

// Paths below the phone's root that its animations drive.
namespace PhoneParts {
inline constexpr const char* LOW_FILL = "Screen/Battery/LowFill";  // the red sliver
inline constexpr const char* FILL = "Screen/Battery/FillPivot";    // grows from the left
inline constexpr const char* BOLT = "Screen/Battery/Bolt";         // shown while charging
inline constexpr const char* GLOW = "Screen/Glow";                 // the lit screen
}  // namespace PhoneParts

// The phone's animator: "Idle" blinks the empty battery's red sliver; the trigger "Charge"
// lights the screen, shows the bolt and fills the battery green over CHARGE_SECONDS, then holds.
inline constexpr float CHARGE_SECONDS = 2.0f;
std::shared_ptr<const eng::AnimatorController> PhoneController();

}  // namespace mischief::chargephone
