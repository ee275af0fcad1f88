#pragma once
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"
#include "game/toolkit/DragProjection.h"

namespace mischief {

// The pick, carry and settle round that pick-and-place draggers share. A press picks the Piece
// under the finger (a physics ray against the pieces' colliders) when the dragger allows it, a
// held finger carries it on the dragger's plane, and a release hands it to Settle, which moves
// it on (snapped into place or sent home) and calls EndSettling when done. The dragger is
// locked while a piece settles; a piece destroyed meanwhile unlocks it.
template <class Piece>
class PieceDragger : public eng::Component {
 public:
  uint32_t InGameLayer = ~eng::Layers::Bit(eng::Layers::IGNORE_RAYCAST);
  eng::Ref<eng::Camera> cam;
  eng::Ref<Piece> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  bool isLock = false;

 protected:
  // Whether this piece may be picked now; Picked runs once it is (before the grab is measured).
  virtual bool CanPick(const Piece& piece) const = 0;
  virtual void Picked(Piece&) {}
  // The plane the piece is carried on.
  virtual void CarryPlane(eng::Vec3& point, eng::Vec3& normal) const = 0;
  // Starts moving the released piece on; must end with EndSettling.
  virtual void Settle(eng::Ref<Piece> piece) = 0;

  void Update() override {
    if (settling_ && !target) EndSettling();
    if (isLock) return;
    const eng::Input& input = world().template System<eng::Input>();
    if (input.GetMouseButtonDown(0)) Press();
    if (input.GetMouseButtonUp(0)) {
      if (target) {
        isLock = true;
        settling_ = true;
        Settle(target);
      }
      isMouseDragging = false;
    } else if (isMouseDragging) {
      Carry();
    }
  }

  void EndSettling() {
    target.Reset();
    isLock = false;
    settling_ = false;
  }

 private:
  eng::Vec2 Pointer() const { return world().template System<eng::Input>().mousePosition(); }

  void Press() {
    if (!cam) return;
    const eng::Vec2 pointer = Pointer();
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, eng::Physics::INFINITY_DISTANCE,
                               InGameLayer))
      return;
    eng::GameObject* hitObject = hit.gameObject();
    Piece* piece = hitObject ? hitObject->GetComponent<Piece>() : nullptr;
    if (!piece || !CanPick(*piece)) return;
    target = piece;
    eng::Audio::Shared().Play("click");
    Picked(*piece);
    isMouseDragging = true;
    const eng::Vec3 picked = piece->transform().position();
    LogGrab(grabLogged_, picked);
    DragProjection::Grab(*cam, picked, pointer, screenPosition, offset);
  }

  void Carry() {
    if (!target || !cam) return;
    eng::Vec3 planePoint, planeNormal, point;
    CarryPlane(planePoint, planeNormal);
    if (DragProjection::Move(*cam, Pointer(), screenPosition, offset, planePoint, planeNormal,
                             point))
      target->transform().SetPosition(point);
  }

  bool settling_ = false;

  bool grabLogged_ = false;  // the first grab's line is written
};

}  // namespace mischief
