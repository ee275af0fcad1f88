#pragma once
#include <deque>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Component.h"

namespace eng {

// Leaves a fading strip behind its moving object: a point is dropped every minVertexDistance
// moved and lives `time` seconds of game time. Start values are at the object, end values at the
// oldest point.
class TrailRenderer : public Component {
 public:
  float time = 0.5f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor{1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  std::shared_ptr<Material> material;  // null: unlit vertex colour

  void Clear() { points_.clear(); }
  size_t positionCount() const { return points_.size(); }
  // The strip as it stands now, newest point first (the live head at the object included).
  std::vector<RibbonPoint> RibbonPoints() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Stamp {
    Vec3 position;
    double time;
  };
  std::deque<Stamp> points_;  // oldest first
};

}  // namespace eng
