/*
 * Supplies the cartridge side of a drag: a lift on pick-up, a fixed horizontal plane for the
 * carry, and on release a tween into a tray or back to originPos. Both endings call EndSettling
 * from the tween's completion, so settling lasts as long as the move.
 */
#include "game/minigames/printer/InkCartridgeDragger.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::printer {

namespace {
// Starting best for the search; it is larger than REACH, so it can't rule out a tray within reach.
constexpr float NO_TRAY = 99.0f;
}

void InkCartridgeDragger::Start() {
  connectableTargets.clear();
  if (auto* game = gameObject().GetComponentInParent<PrinterGameManager>())
    for (InkTray* t : game->GetListInkTrays()) connectableTargets.emplace_back(t);
}

void InkCartridgeDragger::Picked(InkCartridge& cartridge) {
  eng::Tweens::MoveY(cartridge.transform(), LIFT_HEIGHT, LIFT_SECONDS).SetLink(*this);
}

void InkCartridgeDragger::CarryPlane(eng::Vec3& point, eng::Vec3& normal) const {
  point = eng::Vec3(0.0f, LIFT_HEIGHT, 0.0f);
  normal = -eng::VEC3_UP;
}

InkTray* InkCartridgeDragger::NearestFreeTray(const eng::Vec3& p) const {
  InkTray* best = nullptr;
  float bestDistance = NO_TRAY;
  for (const auto& ref : connectableTargets) {
    InkTray* tray = ref.Get();
    if (!tray || tray->IsOccupied) continue;
    const eng::Vec3 q = tray->transform().position();
    const float dx = p.x - q.x;
    // A tray 1.5 units away in z counts as 0.5 and is within the reach of 1, while one 1.5 units
    // away in x is refused.
    const float dz = (p.z - q.z) / DEPTH_SQUASH;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d < REACH && d < bestDistance) {
      best = tray;
      bestDistance = d;
    }
  }
  return best;
}

void InkCartridgeDragger::Settle(eng::Ref<InkCartridge> dropped) {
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
  // Set at release so CanPick refuses the cartridge during the snap. The tray's IsOccupied waits
  // for the landing, because the manager polls it to end the placing phase.
  dropped->isPlaced = true;
  eng::Tweens::Move(t, tray->transform().position(), SNAP_SECONDS)
      .SetLink(*this)
      .OnComplete([self, dropped, tray] {
        if (dropped) dropped->ShowEffect();
        if (tray) tray->IsOccupied = true;
        eng::Audio::Shared().Play("clunk");
        HapticActiveManager::Impact();
        if (self) self->EndSettling();
      });
}

}  // namespace mischief::printer
