#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/makeexpression/ExpressionSlider.h"

namespace mischief::makeexpression {

// One face to make up: its face mesh with shape weights, the head the sliders sit on, and the
// sliders the stage puts on it. Built without an animation controller: the shared clips set the
// face's shapes every frame, which would undo the player's.
class MakeExpressionTarget final : public eng::Component {
 public:
  std::vector<eng::Ref<ExpressionSlider>> sliders;
  eng::Ref<eng::MeshRenderer> faceMesh;
  eng::Ref<eng::Transform> head;  // the head's centre, the face looking along +z
};

}  // namespace mischief::makeexpression
