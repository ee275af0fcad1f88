#pragma once
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

class CutTheBoardGameManager;

// The 2D segment test of the swipe: whether p1-p2 and p3-p4 cross, and where. Parallel
// segments (a zero denominator) never cross.
bool LineSegmentsIntersection(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4,
                              eng::Vec2& point);

// The swipe surface: a screen-filling UI area under the game's buttons. Each drag step is a
// segment between the last two finger points; every started plank whose ends, seen on the
// screen, cross it is cut there. A trail follows the finger.
class PointerEventHandler final : public eng::Component,
                                  public eng::IPointerDownHandler,
                                  public eng::IDragHandler,
                                  public eng::IPointerUpHandler,
                                  public eng::IPointerEnterHandler,
                                  public eng::IPointerExitHandler {
 public:
  static constexpr float TRAIL_TIME = 0.3f;

  eng::Ref<eng::TrailRenderer> trailer;
  eng::Ref<eng::Transform> trailerTransform;
  eng::Ref<eng::Camera> camera;
  eng::Ref<CutTheBoardGameManager> stage;
  bool isEnter = false;
  eng::Vec3 position{0.0f};
  std::vector<eng::Vec2> positions;
  eng::Subject<eng::Vec3> OnTouchStart, OnTouchMove, OnTouchEnd;
  eng::Subject<eng::Unit> OnDrawEnd;

  void OnPointerDown(const eng::PointerEventData& e) override;
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData&) override { isEnter = false; }
  void OnDrag(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData&) override {}

  // Cuts what the segment prev-cur (screen points) crosses; returns the cuts made.
  int CutAlong(eng::Vec2 prev, eng::Vec2 cur);

 protected:
  void Start() override;

 private:
  void Begin(const eng::PointerEventData& e);
  eng::Vec3 WorldAt(eng::Vec2 screen) const;
};

}  // namespace mischief::cuttheboard
