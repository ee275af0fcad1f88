#pragma once
#include <cstdint>

namespace eng {

// Axes a Rigidbody may not move along or turn around (world axes), as bit flags.
namespace RigidbodyConstraints {
inline constexpr uint32_t NONE = 0;
inline constexpr uint32_t FREEZE_POSITION_X = 1u << 1;
inline constexpr uint32_t FREEZE_POSITION_Y = 1u << 2;
inline constexpr uint32_t FREEZE_POSITION_Z = 1u << 3;
inline constexpr uint32_t FREEZE_ROTATION_X = 1u << 4;
inline constexpr uint32_t FREEZE_ROTATION_Y = 1u << 5;
inline constexpr uint32_t FREEZE_ROTATION_Z = 1u << 6;
inline constexpr uint32_t FREEZE_POSITION =
    FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z;
inline constexpr uint32_t FREEZE_ROTATION =
    FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z;
inline constexpr uint32_t FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION;
}  // namespace RigidbodyConstraints

}  // namespace eng
