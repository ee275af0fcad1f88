#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::lineway {

// The points of a path being drawn; each addition is told to the listeners at once.
struct TrailPoints {
  std::vector<eng::Vec3> points;
  eng::Subject<eng::Vec3> added;
  void Add(const eng::Vec3& p) {
    points.push_back(p);
    added.OnNext(p);
  }
  void Clear() { points.clear(); }
};

// The pen that draws one character's path. Once a tap on the character's start area has
// activated it, it follows the held finger over the drawable ground in steps of 0.1 and 0.2
// (drawn by its line), until it reaches its goal or the finger lifts; the lift hands a copy of
// the points to OnLeftMousePointer.
class TrailWriter final : public eng::Component {
 public:
  static constexpr float STEP = 0.1f;  // least distance between two points of a path

  eng::Ref<eng::LineRenderer> _lr;
  int linePositionCnt = 0;
  float _offset = 0.0f;  // height of the pen above the ground
  eng::Ref<eng::ParticleSystem> _drawEffect;
  eng::Ref<eng::Camera> cam;  // the view the finger draws through
  TrailPoints OnUpdateDragPosition;
  // The latest released path (at first an empty one); every release tells it, equal or not.
  eng::ReactiveProperty<std::vector<eng::Vec3>> OnLeftMousePointer;
  bool _isActive = false;
  bool _hasReachedGoal = false;

  bool HasReachedGoal() const { return _hasReachedGoal; }
  void Reset(const eng::Vec3& startPos);
  void Activate() { _isActive = true; }
  void ReachGoal(const eng::Vec3& pos);
  void UpdatePosition(const eng::Vec3& newPos);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mischief::lineway
