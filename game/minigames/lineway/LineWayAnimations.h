#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::lineway {

// The states the line-way pieces play by name.
namespace LineWayStates {
inline constexpr const char* SNEAKING = "Sneaking Forward";  // a crouched tiptoe, looping
inline constexpr const char* DANCE = "Dance";                // looping
inline constexpr const char* MISERABLE = "Miserable";        // slumps and stays slumped
inline constexpr const char* IDLE = "Idle";
inline constexpr const char* PANIC = "panic";  // the guard's alarm, held until it is reset
}  // namespace LineWayStates

// The sneaking characters' controller: Sneaking Forward (the default), Dance, Miserable.
std::shared_ptr<const eng::AnimatorController> SneakerController();
// The guards' controller: the shared Idle and panic.
std::shared_ptr<const eng::AnimatorController> GuardController();

}  // namespace mischief::lineway
