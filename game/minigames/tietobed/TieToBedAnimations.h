#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::tietobed {

// The animation names the tie-to-bed sequences drive on the victim.
namespace TieToBedParams {
inline constexpr const char* YAWN = "Yawn";          // standing, a stretch and a yawn
inline constexpr const char* LIE_DOWN = "LieDown";   // flops back and sleeps on (state Sleep)
inline constexpr const char* STRUGGLE = "Struggle";  // wakes up tied down and struggles on
}  // namespace TieToBedParams

// How high the lying body's pivot rides above what it lies on, and how long the flop takes.
inline constexpr float LIE_LIFT = 0.17f;
inline constexpr float LIE_DOWN_SECONDS = 0.9f;

// The shared character controller extended with the prank's states: Yawn returns to Idle,
// LieDown falls back onto the back (the body lying along the root's -z, face up) and sleeps on
// in Sleep; Struggle, from any state, fights the straps lying down until the level moves on.
std::shared_ptr<const eng::AnimatorController> TieToBedController();

}  // namespace mischief::tietobed
