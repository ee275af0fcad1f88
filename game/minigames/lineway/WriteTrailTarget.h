#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::lineway {

// Marks the surfaces a path may be drawn on; it has no behaviour.
class WriteTrailTarget final : public eng::Component {};

// The first point under the screen point `screen` (window pixels) that lies on a surface
// marked WriteTrailTarget, looking through `cam` past everything else; false when there is
// none.
bool HitTrailTarget(const eng::Camera& cam, eng::Vec2 screen, eng::Vec3& point);

}  // namespace mischief::lineway
