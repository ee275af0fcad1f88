#pragma once
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/minigames/printer/PrinterStageManager.h"
#include "game/minigames/printer/PrinterTemplate.h"
#include "game/minigames/printer/RegisterPrinter.h"
#include "game/toolkit/MyExtension.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::printer::testing {

using mischief::testing::InjectedFinger;

// The game scene over a catalogue of printer stages (see KindFixture), with a finger that
// drags pieces by their world positions as seen through the stage camera.
class PrinterFixture : public mischief::testing::KindFixture<PrinterStageManager> {
 protected:
  PrinterFixture() : KindFixture(&RegisterPrinter) { ThreadSafeRandom::Seed(1234); }
  ~PrinterFixture() override {
    eng::Resources::Register(TEMPLATE_PATH,
                             []() -> eng::GameObject& { return BuildPrinterTemplate(); });
  }

  // Replaces the kind's template for this test (the stage manager copies it from the store).
  void UseLayout(const PrinterLayout& layout) {
    eng::Resources::Register(
        TEMPLATE_PATH, [layout]() -> eng::GameObject& { return BuildPrinterTemplate(layout); });
  }

  // Through the opening into play.
  void StartPlaying() {
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 5.0));
    // The loose cartridges finish growing in.
    world.RunFor(0.3 + 0.5 + 0.05);
  }

  eng::Vec2 ScreenOf(const eng::Vec3& p) { return mischief::ScreenOf(*Game().mainCam, p); }
  void Inject(eng::PointerAction a, eng::Vec2 p) {
    world.System<eng::Input>().Inject(0, a, p);
    world.Frame();
  }
  // A press on `grab`, moves in steps to `drop` and a release there, all in world points seen
  // through the stage camera.
  using KindFixture::Drag;
  void Drag(const eng::Vec3& grab, const eng::Vec3& drop, int steps = 6) {
    Drag(*Game().mainCam, grab, drop, steps);
  }
  // The cartridge's middle (where a finger takes it).
  static eng::Vec3 Middle(const InkCartridge& c) {
    return c.transform().position() + eng::Vec3(0.0f, 0.25f, 0.0f);
  }
  // Carries a loose cartridge to the carrying plane's point over `x`, `z`.
  void CarryTo(const InkCartridge& c, float x, float z) {
    Drag(Middle(c), eng::Vec3(x, InkCartridgeDragger::LIFT_HEIGHT + 0.25f, z));
  }
  // Lets whatever was dropped settle.
  void Settle() { world.RunFor(0.6); }
  // Drags a tube's end onto a cartridge's lid.
  void Plug(const InkTube& tube, const InkCartridge& c) {
    Drag(tube.dragger->transform().position() + eng::Vec3(0, 0.1f, 0),
         c.Lid()->transform().position() + eng::Vec3(0, 0.1f, 0));
  }
  std::vector<InkCartridge*> Loose() {
    std::vector<InkCartridge*> out;
    for (InkCartridge* c : Game().GetListInkCartridges())
      if (!c->isPlaced) out.push_back(c);
    return out;
  }
  std::vector<InkTray*> FreeTrays() {
    std::vector<InkTray*> out;
    for (InkTray* t : Game().GetListInkTrays())
      if (!t->IsOccupied) out.push_back(t);
    return out;
  }
  // Places every loose cartridge into a free tray and waits for the rack to land.
  void PlaceAll() {
    for (InkCartridge* c : Loose()) {
      const eng::Vec3 tray = FreeTrays().front()->transform().position();
      CarryTo(*c, tray.x, tray.z);
      Settle();
    }
    ASSERT_TRUE(RunUntil([this] { return Game().RackLanded(); }, 3.0));
  }
};

}  // namespace mischief::printer::testing
