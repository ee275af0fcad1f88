#pragma once
#include <memory>

#include "engine/paint/PaintableSurface.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace mischief::paintchair {

// The seats the template carries, each standing at its root's origin with its front towards
// -z (the camera) and its top at SEAT_TOP. The top is a mesh of its own whose texture
// coordinates run 0..1 with its local x and z, tagged "Target", with its own paint texture; the
// rest of the seat has plain colliders so the finger's ray stops at what hides the top.
inline constexpr float SEAT_TOP = 0.42f;

// Flat tops facing up whose uv runs with x and z: w x d with uv = (x / w + 1/2, z / d + 1/2),
// or a disc of radius r mapped the same way over its square.
std::shared_ptr<eng::Mesh> RectTop(float w, float d);
std::shared_ptr<eng::Mesh> DiscTop(float r);

struct Seat {
  eng::GameObject* root = nullptr;
  eng::PaintableSurface* top = nullptr;
};

Seat BuildKitchenChair(eng::Transform& parent);
Seat BuildStool(eng::Transform& parent);
Seat BuildOfficeChair(eng::Transform& parent);
// Seat `index` (0..SEAT_COUNT - 1) in that order.
Seat BuildSeat(int index, eng::Transform& parent);

}  // namespace mischief::paintchair
