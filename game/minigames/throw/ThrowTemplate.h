#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::throwprank {

// Where the throw stage's pieces stand: the thrower at the origin facing +z, the throwing point
// by its right hand, the victims walking along x at VICTIM_Z.
inline constexpr eng::Vec3 THROW_POINT{0.3f, 1.0f, 0.4f};
inline constexpr float VICTIM_Z = 5.4f;
inline constexpr float WALK_HALF = 1.8f;  // the walk runs from -WALK_HALF to +WALK_HALF on x
inline constexpr float LAUNCH_Z = 5.0f;   // forward launch speed

// The throw prank's template: the manager with the thrower, three victims and their walk
// points, the three insects of the menu in the throwing hand, the flight preview (dots and
// marks), the four camera views, and the game, bonus and tutorial canvases. Registers the
// sceneries, the preview dot and the life icon templates it uses.
eng::GameObject& BuildThrowTemplate();

}  // namespace mischief::throwprank
