#include <gtest/gtest.h>

#include <string>

#include "game/core/ProgressValues.h"
#include "tests/game/support/OffscreenRender.h"
#include "tests/game/town/TownFixture.h"

namespace mischief::testing {
namespace {

// Renders the town offscreen with an empty, a half-full and a full room and writes PNGs to
// look at (not compared with a golden).
class TownRender : public OffscreenRender<TownFixture> {
 protected:
  void Shoot(int roomLevel, int coins, const char* file) {
    RoomLevel::Value = roomLevel;
    TotalCoin::Value = coins;
    StartTown();
    Run(1.0);
    SaveTo(std::string(MISCHIEF_TOWN_OUT_DIR) + "/" + file);
  }
};

TEST_F(TownRender, EmptyHalfAndFullRoom) {
  StartTown();
  const int items = static_cast<int>(Town()._townItems.size());
  Shoot(0, 40, "town_empty.png");
  Shoot(items / 2, 2500, "town_half.png");
  Shoot(items, 12000, "town_full.png");
}

}  // namespace
}  // namespace mischief::testing
