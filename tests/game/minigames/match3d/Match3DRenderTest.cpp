#include <gtest/gtest.h>

#include <string>

#include "Match3DFixture.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::match3d::testing {
namespace {

// Renders a match-3D level of the real game scene offscreen at its key moments and writes PNGs
// to look at (not compared with goldens): the pile falling, the hint, one object on the left
// slot, the merge, the win.
class Match3DRender : public mischief::testing::OffscreenRender<Match3DFixture> {
 protected:
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_MATCH3D_OUT_DIR) + "/" + file); }
};

TEST_F(Match3DRender, KeyMoments) {
  StartWith(
      {Stage({"Apple", "Donut", "Dice", "Duck", "Cupcake", "Gift", "Banana", "Ball", "Mushroom"})},
      5);
  RunUntil(0.5);
  Save("match3d_1_fall.png");
  ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 3.0));
  RunFor(0.3);
  Save("match3d_2_hint.png");
  Match3DAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Checker().left->ConnectedDraggable() != nullptr;
      },
      10.0));
  RunFor(0.2);
  Save("match3d_3_left.png");
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Game().pairLeftCount < Game().pairCountTotal;
      },
      10.0));
  RunFor(0.12);
  Save("match3d_4_merge.png");
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Game().gameState() == GameState::Win;
      },
      60.0));
  RunFor(1.2);
  Save("match3d_5_win.png");
}

}  // namespace
}  // namespace mischief::match3d::testing
