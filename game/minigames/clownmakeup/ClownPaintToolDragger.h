#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/minigames/clownmakeup/CMUPaintTool.h"

namespace mischief::clownmakeup {

// Moves the brush while the make-up game is Playing and a finger is down: the ray from the
// camera through the finger goes to the brush's Draw; where it misses the face the brush glides
// over the plane z = 0. Switched off (its object inactive) it moves nothing.
class ClownPaintToolDragger : public eng::Component {
 public:
  eng::Ref<CMUPaintTool> target;
  bool isMouseDragging = false;
  eng::Ref<eng::Camera> cam;  // the main camera when left empty
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  eng::Subject<eng::Vec3> OnPaint;  // kept for the sequences; never fed
  eng::Subject<bool> OnTouch;
  float coolDown = 0.5f;
  float curCoolDown = 0.0f;

  // Takes the brush, its place on the screen and the pointer's offset from it; dragging waits
  // for a press, and the previous brush stays as it is.
  void SetTarget(CMUPaintTool* tool);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Grab(eng::Vec2 pointer);
  void Drag(eng::Vec2 pointer);
};

}  // namespace mischief::clownmakeup
