#include "game/minigames/printer/PrinterTubeDragger.h"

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
constexpr float NO_CARTRIDGE = 99.0f;
}

void PrinterTubeDragger::Start() {
  connectableTargets.clear();
  if (auto* game = gameObject().GetComponentInParent<PrinterGameManager>())
    for (InkCartridge* c : game->GetListInkCartridges()) connectableTargets.emplace_back(c);
}

void PrinterTubeDragger::Update() {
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

void PrinterTubeDragger::Press() {
  if (!cam) return;
  const eng::Vec2 pointer = world().System<eng::Input>().mousePosition();
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, eng::Physics::INFINITY_DISTANCE,
                             InGameLayer))
    return;
  eng::GameObject* hitObject = hit.gameObject();
  DragableInkTube* end = hitObject ? hitObject->GetComponent<DragableInkTube>() : nullptr;
  if (!end || !end->isDraggable || !end->isPrepared) return;
  target = end;
  isMouseDragging = true;
  const eng::Vec3 pos = end->transform().position();
  eng::LogLine("our target position :" + VectorText(pos));
  DragProjection::Grab(*cam, pos, pointer, screenPosition, offset);
}

void PrinterTubeDragger::Carry() {
  if (!target || !cam) return;
  eng::Vec3 point;
  if (!DragProjection::Move(*cam, world().System<eng::Input>().mousePosition(), screenPosition,
                            offset, eng::VEC3_ZERO, eng::VEC3_FORWARD, point))
    return;
  target->transform().SetPosition(point);
}

InkCartridge* PrinterTubeDragger::NearestFreeCartridge(const eng::Vec3& p) const {
  InkCartridge* best = nullptr;
  float bestDistance = NO_CARTRIDGE;
  for (const auto& ref : connectableTargets) {
    InkCartridge* c = ref.Get();
    if (!c || c->isConnected || !c->Lid()) continue;
    const float d = glm::length(p - c->Lid()->transform().position());
    if (d < REACH && d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

void PrinterTubeDragger::Release() {
  isLock = true;
  settling_ = true;
  eng::Ref<DragableInkTube> dropped = target;
  eng::Transform& t = dropped->transform();
  eng::Ref<PrinterTubeDragger> self(this);
  eng::Ref<InkCartridge> cartridge(NearestFreeCartridge(t.position()));
  if (!cartridge) {
    eng::Tweens::Move(t, dropped->originPos, HOME_SECONDS)
        .SetEase(eng::Ease::OutBounce)
        .SetLink(*this)
        .OnComplete([self] {
          if (self) self->EndSettling();
        });
    return;
  }
  dropped->isDraggable = false;
  eng::Tweens::Move(t, cartridge->Lid()->transform().position() + eng::VEC3_UP * ABOVE_LID,
                    SNAP_SECONDS)
      .SetLink(*this)
      .OnComplete([self, dropped, cartridge] {
        if (dropped && cartridge) {
          dropped->connectedInkCartridge = cartridge;
          cartridge->isConnected = true;
          eng::Audio::Shared().Play("pop");
          HapticActiveManager::Impact();
          dropped->OnConnected.Invoke();
        }
        if (self) self->EndSettling();
      });
}

void PrinterTubeDragger::EndSettling() {
  target.Reset();
  isLock = false;
  settling_ = false;
}

}  // namespace mischief::printer
