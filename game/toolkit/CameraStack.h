#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/CameraRig.h"

namespace mischief {

// One view of a stack: a camera named `name` at `view`, drawing through `fieldOfView`.
struct StackedView {
  std::string name;
  CameraView view;
  float fieldOfView = 50.0f;
};

// A kind's camera views as a stack of cameras, the first drawn over all the others: hiding the
// view on top hands the picture to the next, so a prank cuts from view to view by hiding its
// cameras one after another (the action pranks' camAngle1, camAngle2, ...). The last view draws
// at BASE_DEPTH, above the level loop's camera, each earlier one a step higher. Every camera
// clears to `background`. Returns the cameras' objects in the order given.
inline constexpr float CAMERA_STACK_BASE_DEPTH = 2.0f;
std::vector<eng::Ref<eng::GameObject>> BuildCameraStack(eng::Transform& parent,
                                                        std::span<const StackedView> views,
                                                        const eng::Color& background,
                                                        float farClip = 120.0f);

}  // namespace mischief
