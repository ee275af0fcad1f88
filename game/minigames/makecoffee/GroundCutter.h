#pragma once
#include <functional>

#include "engine/geom/DestructibleGround.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::makecoffee {

// The finger's cutter: while `canCut` allows it, a press that did not begin on the UI carves
// the ground under the finger and each move carves the way from the last point, a capsule of
// `radius`. The press is read through the camera in the ground's plane.
class GroundCutter : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::DestructibleGround> ground;
  float radius = 0.45f;
  std::function<bool()> canCut;
  // The ground's plane: z of the ground.
  float planeZ = 0.0f;

  bool Cutting() const { return cutting_; }
  // The world point under a screen point, in the ground's plane.
  eng::Vec2 WorldAt(eng::Vec2 screen) const;

 protected:
  void Update() override;

 private:
  bool cutting_ = false;
  bool blocked_ = false;
  eng::Vec2 last_{0.0f};
};

}  // namespace mischief::makecoffee
