#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/minigames/facepaint/PaintTool.h"

namespace mischief::facepaint {

// Moves the chosen tool while the face-paint game is Playing and a finger is down: the finger's
// travel since the press moves a ray from the camera through the tool; where the ray meets the
// face ("Target") the tool rests on it and marks it (OnPaint, one hit a frame); off the face
// and over nothing, the tool glides over the plane y = 1. A tool chosen from the menu waits
// for the next press: a pointer hovering without a press moves nothing and counts nothing.
class PaintToolDragger : public eng::Component {
 public:
  inline static const eng::Vec3 GLIDE_PLANE_POINT{0.0f, 1.0f, 0.0f};

  eng::Ref<PaintTool> target;
  bool isMouseDragging = false;
  eng::Ref<eng::Camera> cam;  // the main camera when left empty
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  eng::Subject<eng::Vec3> OnPaint;
  eng::Subject<bool> OnTouch;
  float coolDown = 0.5f;
  float curCoolDown = 0.0f;

  // Switches the previous tool off and takes `tool`, its place on the screen and the pointer's
  // offset from it; dragging waits for a press.
  void SetTarget(PaintTool* tool);
  // Switches the current tool off.
  void HideTheHand();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Grab(eng::Vec2 pointer);
  void Drag(eng::Vec2 pointer);
};

}  // namespace mischief::facepaint
