/*
 * Collects the stage's cartridges at start and finishes a drag with one of two tweens: a snap onto
 * a lid or a bounce home. The target is chosen when the end is let go, but the connection is
 * recorded only when the snap completes.
 */
#include "game/minigames/printer/PrinterTubeDragger.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::printer {

namespace {
constexpr float NO_CARTRIDGE = 99.0f;
}

void PrinterTubeDragger::Start() {
  connectableTargets.clear();
  if (auto* game = gameObject().GetComponentInParent<PrinterGameManager>())
    for (InkCartridge* c : game->GetListInkCartridges()) connectableTargets.emplace_back(c);
}

void PrinterTubeDragger::CarryPlane(eng::Vec3& point, eng::Vec3& normal) const {
  point = eng::VEC3_ZERO;
  normal = eng::VEC3_FORWARD;
}

InkCartridge* PrinterTubeDragger::NearestFreeCartridge(const eng::Vec3& p) const {
  InkCartridge* best = nullptr;
  // Any start above REACH works here. With lids 0.8 and 0.4 away, the second wins; one exactly 1.0
  // away is out of reach, because the comparison is strict.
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

void PrinterTubeDragger::Settle(eng::Ref<DragableInkTube> dropped) {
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
  // From here CanPick refuses this end. The miss branch above leaves it draggable, so the player
  // can try again.
  dropped->isDraggable = false;
  eng::Tweens::Move(t, cartridge->Lid()->transform().position() + eng::VEC3_UP * ABOVE_LID,
                    SNAP_SECONDS)
      .SetLink(*this)
      .OnComplete([self, dropped, cartridge] {
        // Either object may be gone by the time the tween ends. The connection is stored before
        // OnConnected fires, so listeners already see it.
        if (dropped && cartridge) {
          dropped->connectedInkCartridge = cartridge;
          cartridge->isConnected = true;
          eng::Audio::Shared().Play("squish");
          HapticActiveManager::Impact();
          dropped->OnConnected.Invoke();
        }
        // Stands outside the check above, so the dragger is unlocked even if the end or cartridge
        // has vanished.
        if (self) self->EndSettling();
      });
}

}  // namespace mischief::printer
