#include "game/minigames/printer/InkCartridgeDragger.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/services/HapticActiveManager.h"
#include "game/toolkit/DragProjection.h"

namespace mischief::printer {

namespace {
constexpr float NO_TRAY = 99.0f;
}

void InkCartridgeDragger::Start() {
  connectableTargets.clear();
  if (auto* game = gameObject().GetComponentInParent<PrinterGameManager>())
    for (InkTray* t : game->GetListInkTrays()) connectableTargets.emplace_back(t);
}

void InkCartridgeDragger::Update() {
  // A cartridge destroyed while settling takes its tween's end with it; unlock instead.
  if (settling_ && !target) EndSettling();
  if (isLock) return;
  const eng::Input& input = world().System<eng::Input>();
  if (input.GetMouseButtonDown(0)) Press();
  if (input.GetMouseButtonUp(0)) {
    if (target) Release();
    isMouseDragging = false;
  } else if (isMouseDragging) {
    Carry();
  }
}

void InkCartridgeDragger::Press() {
  if (!cam) return;
  const eng::Vec2 pointer = world().System<eng::Input>().mousePosition();
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, eng::Physics::INFINITY_DISTANCE,
                             InGameLayer))
    return;
  eng::GameObject* hitObject = hit.gameObject();
  InkCartridge* cartridge = hitObject ? hitObject->GetComponent<InkCartridge>() : nullptr;
  if (!cartridge || cartridge->isPlaced) return;
  target = cartridge;
  eng::Transform& t = cartridge->transform();
  eng::Tweens::MoveY(t, LIFT_HEIGHT, LIFT_SECONDS).SetLink(*this);
  pickedPosition = t.position();
  isMouseDragging = true;
  eng::LogLine("our target position :" + VectorText(pickedPosition));
  DragProjection::Grab(*cam, pickedPosition, pointer, screenPosition, offset);
}

void InkCartridgeDragger::Carry() {
  if (!target || !cam) return;
  eng::Vec3 point;
  if (!DragProjection::Move(*cam, world().System<eng::Input>().mousePosition(), screenPosition,
                            offset, eng::Vec3(0.0f, LIFT_HEIGHT, 0.0f), -eng::VEC3_UP, point))
    return;
  target->transform().SetPosition(point);
}

InkTray* InkCartridgeDragger::NearestFreeTray(const eng::Vec3& p) const {
  InkTray* best = nullptr;
  float bestDistance = NO_TRAY;
  for (const auto& ref : connectableTargets) {
    InkTray* tray = ref.Get();
    if (!tray || tray->IsOccupied) continue;
    const eng::Vec3 q = tray->transform().position();
    const float dx = p.x - q.x;
    const float dz = (p.z - q.z) / DEPTH_SQUASH;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d < REACH && d < bestDistance) {
      best = tray;
      bestDistance = d;
    }
  }
  return best;
}

void InkCartridgeDragger::Release() {
  isLock = true;
  settling_ = true;
  eng::Ref<InkCartridge> dropped = target;
  eng::Transform& t = dropped->transform();
  // A quick release would leave the lift running against the settling move.
  eng::Tweens::Kill(t);
  eng::Ref<InkCartridgeDragger> self(this);
  eng::Ref<InkTray> tray(NearestFreeTray(t.position()));
  if (!tray) {
    eng::Tweens::Move(t, dropped->originPos, HOME_SECONDS)
        .SetEase(eng::Ease::OutQuad)
        .SetLink(*this)
        .OnComplete([self] {
          if (self) self->EndSettling();
        });
    return;
  }
  dropped->isPlaced = true;
  eng::Tweens::Move(t, tray->transform().position(), SNAP_SECONDS)
      .SetLink(*this)
      .OnComplete([self, dropped, tray] {
        if (dropped) dropped->ShowEffect();
        if (tray) tray->IsOccupied = true;
        eng::Audio::Shared().Play("click");
        HapticActiveManager::Impact();
        if (self) self->EndSettling();
      });
}

void InkCartridgeDragger::EndSettling() {
  target.Reset();
  isLock = false;
  settling_ = false;
}

}  // namespace mischief::printer
