#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "ButtSlapFixture.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::buttslap::testing {
namespace {

// Renders a butt-slap level of the real game scene offscreen at its key moments and writes
// PNGs to look at (not compared with goldens): the walk-up, the gauge, the slap, the cheer.
class ButtSlapRender : public mischief::testing::OffscreenRender<ButtSlapFixture> {
 protected:
  void Save(const std::string& file) {
    SaveTo(std::string(MISCHIEF_BUTTSLAP_OUT_DIR) + "/" + file);
  }
};

TEST_F(ButtSlapRender, KeyMoments) {
  for (auto [target, player] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}}) {
    events.clear();
    StartWith({{target, player}});
    const std::string tag = "buttslap_" + std::to_string(target) + std::to_string(player) + "_";
    RunUntil(0.7);
    Save(tag + "1_intro.png");
    RunUntil(2.2);
    Save(tag + "2_gauge.png");
    Tap();
    while (Game().camAngle1->activeSelf() && Since() < 5) world.Frame();
    world.RunFor(0.08);
    Save(tag + "3_slap.png");
    world.RunFor(1.2);
    Save(tag + "4_run.png");
    world.RunFor(0.9);
    Save(tag + "5_cheer.png");
    if (target != 0) continue;
    world.RunFor(1.2);
    Save(tag + "6_clear.png");
  }
}

}  // namespace
}  // namespace mischief::buttslap::testing
