#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "PrinterFixture.h"
#include "game/minigames/printer/PrinterAutoplay.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::printer::testing {
namespace {

// Renders a printer level of the real game scene offscreen at its key moments and writes PNGs
// to look at (not compared with goldens): the opening, the place phase, a cartridge in the
// finger, the rack, the plugged tubes, the print and the clear; and a wrong tube.
class PrinterRender : public mischief::testing::OffscreenRender<PrinterFixture> {
 protected:
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_PRINTER_OUT_DIR) + "/" + file); }
};

TEST_F(PrinterRender, KeyMoments) {
  StartWith();
  RunUntil(1.3);
  Save("printer_1_intro.png");
  StartPlaying();
  Save("printer_2_place.png");
  // Half-way through carrying a cartridge.
  InkCartridge* c = Loose().front();
  const eng::Vec3 tray = FreeTrays().front()->transform().position();
  Inject(eng::PointerAction::Down, ScreenOf(Middle(*c)));
  const eng::Vec2 from = ScreenOf(Middle(*c));
  const eng::Vec2 to = ScreenOf(eng::Vec3(tray.x, 1.75f, tray.z));
  for (int i = 1; i <= 4; ++i) Inject(eng::PointerAction::Move, from + (to - from) * (i / 6.0f));
  world.RunFor(0.2);
  Save("printer_3_carry.png");
  Inject(eng::PointerAction::Move, to);
  Inject(eng::PointerAction::Up, to);
  world.RunFor(0.4);
  Save("printer_4_snap.png");
  PlaceAll();
  world.RunFor(0.3);
  Save("printer_5_rack.png");
  PrinterGameManager& g = Game();
  // Two tubes plugged, the third on its way.
  for (int i = 0; i < 2; ++i) {
    Plug(*g.listInkTubePair[i].inkTube, *g.listInkTubePair[i].inkCartridge);
    Settle();
  }
  InkTube& t = *g.listInkTubePair[2].inkTube;
  const eng::Vec2 a = ScreenOf(t.dragger->transform().position() + eng::Vec3(0, 0.1f, 0));
  const eng::Vec2 b = ScreenOf(g.listInkTubePair[2].inkCartridge->Lid()->transform().position());
  Inject(eng::PointerAction::Down, a);
  for (int i = 1; i <= 3; ++i) Inject(eng::PointerAction::Move, a + (b - a) * (i / 5.0f));
  world.RunFor(0.6);
  Save("printer_6_plugging.png");
  Inject(eng::PointerAction::Move, b);
  Inject(eng::PointerAction::Up, b);
  Settle();
  Plug(*g.listInkTubePair[3].inkTube, *g.listInkTubePair[3].inkCartridge);
  world.RunFor(1.4);
  Save("printer_7_filled.png");
  const double won = StateAt("Win");
  RunUntil([&] { return world.clock.Time() > won + 3.4; });
  Save("printer_8_print.png");
  RunUntil([&] { return world.clock.Time() > won + 4.4; });
  Save("printer_9_photo.png");
  RunUntil([&] { return TimeOf("clear_shown") > 0; }, 6.0);
  world.RunFor(0.6);
  Save("printer_10_clear.png");
}

TEST_F(PrinterRender, WrongTube) {
  ThreadSafeRandom::Seed(7);
  StartWith();
  StartPlaying();
  PlaceAll();
  PrinterGameManager& g = Game();
  Plug(*g.listInkTubePair[0].inkTube, *g.listInkTubePair[1].inkCartridge);
  world.RunFor(1.0);
  Save("printer_11_wrong.png");
  RunUntil([&] { return TimeOf("fail_shown") > 0; }, 3.0);
  world.RunFor(0.5);
  Save("printer_12_failure.png");
}

}  // namespace
}  // namespace mischief::printer::testing
