#pragma once
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/windowclean/CloudyWindow.h"
#include "game/minigames/windowclean/FogClip.h"
#include "game/minigames/windowclean/TouchLineOverlapCheck.h"

namespace mischief::windowclean {

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

// The cutter on the cleaning tool: at a press it cuts a flattened circle (five times narrower
// in y than in x) round the tool; while the finger moves it cuts the flattened capsule swept
// from the last cut's point to the tool's, once the tool has gone touchMoveDistance.
class RuntimeCircleClipperWindow : public eng::Component, public IClip {
 public:
  static constexpr float FLATTEN = 5.0f;
  static constexpr float BEGAN_SHARE = 6.0f;  // a press touches blocks within r / 6 + size / 6

  eng::Ref<CloudyWindow> terrain;
  bool isRunning = false;
  float diameter = 1.2f;
  float radius = 0.6f;
  int segmentCount = 10;
  float touchMoveDistance = 0.1f;
  eng::Vec2 currentTouchPoint{0.0f};
  eng::Vec2 previousTouchPoint{0.0f};
  TouchPhase touchPhase = TouchPhase::None;
  TouchLineOverlapCheck touchLine;
  std::vector<IntPoint> vertices;
  bool isBegin = false;

  void Run();
  // One frame's touch, as Update reads it from the pointer (public for tests of the shapes).
  void Touch(TouchPhase phase);

  ClipBounds GetBounds() const override;
  std::vector<IntPoint> GetVertices() const override { return vertices; }
  bool CheckBlockOverlapping(eng::Vec2 point, float size) const override;

  // The outlines, in terrain points.
  std::vector<IntPoint> FlattenedCircle(eng::Vec2 centre) const;
  std::vector<IntPoint> FlattenedCapsule(eng::Vec2 from, eng::Vec2 to);

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Vec2 Here() const;
};

// A fixed hole in the fog: a full circle round where it stands.
class WindowCircleClipper : public eng::Component, public IClip {
 public:
  eng::Ref<CloudyWindow> terrain;
  float diameter = 1.2f;
  float radius = 0.6f;
  int segmentCount = 10;
  eng::Vec2 clipPosition{0.0f};

  void InitCircleClipper();
  ClipBounds GetBounds() const override;
  std::vector<IntPoint> GetVertices() const override;
  bool CheckBlockOverlapping(eng::Vec2 point, float size) const override;

 protected:
  void Awake() override { radius = diameter * 0.5f; }
};

}  // namespace mischief::windowclean
