#include "game/minigames/printer/PrinterAutoplay.h"

#include <cmath>

#include "game/minigames/printer/PrinterGameManager.h"

namespace mischief::printer {

namespace {
constexpr int SETTLE_FRAMES = 6;  // after a drop, before looking again

bool ColoursMatch(const eng::Color& a, const eng::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
}

bool Settled(const PrinterGameManager& g) {
  return !(g.inkDragger && g.inkDragger->isLock) && !(g.tubeDragger && g.tubeDragger->isLock);
}
}  // namespace

void PrinterAutoplay::Drag(const PrinterGameManager& game, const eng::Vec3& from,
                           const eng::Vec3& to) {
  gestures_.Drag(ScreenOf(*game.mainCam, from), ScreenOf(*game.mainCam, to));
  gestures_.Wait(SETTLE_FRAMES);
}

void PrinterAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PrinterGameManager* game = PrinterGameManager::GetInstance();
  if (!game || !game->mainCam || game->gameState() != GameState::Playing) {
    gestures_.Cancel(finger);
    return;
  }
  // A drag in progress (press, moves, release), then the settling.
  if (gestures_.Step(finger)) return;
  if (finger.IsDown() || !Settled(*game)) return;

  if (game->gamePhase == GamePhase::PlaceInk) {
    // A loose cartridge that has fully grown in, and the first free tray.
    InkTray* tray = nullptr;
    for (InkTray* t : game->GetListInkTrays())
      if (!t->IsOccupied) {
        tray = t;
        break;
      }
    if (!tray) return;
    for (InkCartridge* c : game->GetListInkCartridges()) {
      if (c->isPlaced || c->transform().localScale().x < 0.99f) continue;
      // Grab it by the middle; carry it to the carrying plane's point over the tray.
      const eng::Vec3 grab = c->transform().position() + eng::Vec3(0.0f, 0.25f, 0.0f);
      eng::Vec3 over = tray->transform().position();
      over.y = InkCartridgeDragger::LIFT_HEIGHT;
      Drag(*game, grab, over);
      return;
    }
  } else if (game->gamePhase == GamePhase::ConnectInkTube && game->RackLanded()) {
    for (const InkTubePair& p : game->listInkTubePair) {
      InkTube* tube = p.inkTube.Get();
      if (!tube || !tube->dragger || !tube->dragger->isDraggable) continue;
      // The cartridge whose lid shows this tube's colour.
      for (InkCartridge* c : game->GetListInkCartridges()) {
        // Playing to lose, one of another colour.
        if (c->isConnected || !c->Lid() || ColoursMatch(c->LidColor(), tube->inkColor) == lose_)
          continue;
        const eng::Vec3 grab = tube->dragger->transform().position() + eng::Vec3(0, 0.1f, 0);
        Drag(*game, grab, c->Lid()->transform().position() + eng::Vec3(0, 0.1f, 0));
        return;
      }
    }
  }
}

}  // namespace mischief::printer
