#pragma once
#include <string>

#include "engine/input/Raycaster.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Math.h"

namespace mischief {

// The finger-to-plane projection every dragger shares.
namespace DragProjection {

// The grab step: screenPosition = the target's screen position (z = its depth from the camera);
// offset = target position - the world point under the pointer at that depth.
void Grab(const eng::Camera& cam, const eng::Vec3& targetPosition, eng::Vec2 pointer,
          eng::Vec3& screenPosition, eng::Vec3& offset);

// The move step: the world point under the pointer at the grab depth, plus offset, nudged
// 0.03 along world -z, turned into a ray from the camera (along the camera's forward for an
// orthographic camera unless forcePerspective) and met with the plane. False (the miss logged
// twice, by the intersection and here) leaves `point` unchanged.
bool Move(const eng::Camera& cam, eng::Vec2 pointer, const eng::Vec3& screenPosition,
          const eng::Vec3& offset, const eng::Vec3& planePoint, const eng::Vec3& planeNormal,
          eng::Vec3& point, bool forcePerspective = false);

}  // namespace DragProjection

// Casts a ray from the camera through a screen point into the 3D scene, with no length limit
// and the default query layers, through `raycaster`, or when null through the one the world's
// event system routes pointers with (the physics scene once the app has set it).
bool PickObject(const eng::Camera& cam, eng::Vec2 screen, eng::SceneRaycastHit& hit,
                eng::SceneRaycaster* raycaster = nullptr);

// A vector as diagnostic lines print it: "(1.00, 2.00, 3.00)".
std::string VectorText(const eng::Vec3& v);

// The grab's diagnostic line ("our target position :(x, y, z)"), written on a dragger's first
// grab only: on every grab it flooded the log. `logged` is the dragger's own flag.
void LogGrab(bool& logged, const eng::Vec3& picked);

}  // namespace mischief
