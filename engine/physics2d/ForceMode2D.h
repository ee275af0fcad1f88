#pragma once

namespace eng {

// Force: applied over the step (mass-dependent). Impulse: a change of momentum at once.
enum class ForceMode2D { Force, Impulse };

}  // namespace eng
