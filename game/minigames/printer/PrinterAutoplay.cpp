#include "game/minigames/printer/PrinterAutoplay.h"

#include <cmath>

#include "game/minigames/printer/PrinterGameManager.h"

namespace mischief::printer {

namespace {
constexpr int SETTLE_FRAMES = 6;  // after a drop, before looking again

eng::Vec2 ScreenOf(const eng::Camera& cam, const eng::Vec3& p) {
  const eng::Vec3 s = cam.WorldToScreenPoint(p);
  return {s.x, s.y};
}

bool ColoursMatch(const eng::Color& a, const eng::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
}

bool Settled(const PrinterGameManager& g) {
  return !(g.inkDragger && g.inkDragger->isLock) && !(g.tubeDragger && g.tubeDragger->isLock);
}
}  // namespace

void PrinterAutoplay::BeginDrag(const PrinterGameManager& game, const eng::Vec3& from,
                                const eng::Vec3& to) {
  from_ = ScreenOf(*game.mainCam, from);
  to_ = ScreenOf(*game.mainCam, to);
  step_ = 0;
}

void PrinterAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  PrinterGameManager* game = PrinterGameManager::GetInstance();
  if (!game || !game->mainCam || game->gameState() != GameState::Playing) {
    if (finger.IsDown()) finger.Up(to_);
    step_ = -1;
    return;
  }
  // A drag in progress: press, move in steps, release.
  if (step_ >= 0) {
    if (step_ == 0) {
      finger.Down(from_);
    } else if (step_ <= MOVE_STEPS) {
      finger.Move(from_ + (to_ - from_) * (float(step_) / float(MOVE_STEPS)));
    } else {
      finger.Up(to_);
      step_ = -1;
      cooldown_ = SETTLE_FRAMES;
      return;
    }
    ++step_;
    return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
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
      BeginDrag(*game, grab, over);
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
        BeginDrag(*game, grab, c->Lid()->transform().position() + eng::Vec3(0, 0.1f, 0));
        return;
      }
    }
  }
}

}  // namespace mischief::printer
