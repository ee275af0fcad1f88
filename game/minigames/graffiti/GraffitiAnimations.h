#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::graffiti {

// The sprayer's bools: Start (at the car, ready), Write (spraying), Dance (won), Sad (caught);
// and the shared character controller's Walking for the opening walk.
namespace PlayerParams {
inline constexpr const char* START = "Start";
inline constexpr const char* WRITE = "Write";
inline constexpr const char* DANCE = "Dance";
inline constexpr const char* SAD = "Sad";
}  // namespace PlayerParams

// The owner's bools: LookBack (turning to look), Panic (caught someone at the car).
namespace OwnerParams {
inline constexpr const char* LOOK_BACK = "LookBack";
inline constexpr const char* PANIC = "Panic";
}  // namespace OwnerParams

std::shared_ptr<const eng::AnimatorController> SprayerController();
std::shared_ptr<const eng::AnimatorController> OwnerController();

}  // namespace mischief::graffiti
