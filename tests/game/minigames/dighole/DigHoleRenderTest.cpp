#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "DigHoleFixture.h"
#include "game/minigames/dighole/DigHoleAutoplay.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::dighole::testing {
namespace {

// Renders a dig-hole level of the real game scene offscreen at each phase, played by the bot,
// and writes PNGs to look at (not compared with goldens).
class DigHoleRender : public mischief::testing::OffscreenRender<DigHoleFixture> {
 protected:
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_DIGHOLE_OUT_DIR) + "/" + file); }

  // Plays with the bot until `done` holds (or the time runs out).
  template <class Pred>
  void PlayUntil(DigHoleAutoplay& bot, Pred done, double limit = 30.0) {
    const double end = world.clock.Time() + limit;
    while (!done() && world.clock.Time() < end) {
      bot.Step(world, finger);
      Frame();
    }
  }
};

TEST_F(DigHoleRender, EachPhase) {
  for (int target : {0, 1, 2}) {
    events.clear();
    StartWithVictim(target);
    DigHoleAutoplay bot;
    const std::string tag = "dighole_" + std::to_string(target) + "_";
    using Phase = DigHoleGameManager::GamePhase;
    RunUntil(0.6);
    Save(tag + "1_intro.png");
    RunToDig();
    RunFor(0.4);
    Save(tag + "1b_hint.png");
    PlayUntil(bot, [&] { return Game().digAttempt >= 25; });
    Save(tag + "2_dig.png");
    PlayUntil(bot, [&] { return Game().gamephase == Phase::Put && Dragger().target; });
    RunFor(0.3);
    Save(tag + "3_put_chosen.png");
    PlayUntil(bot, [&] { return Game().numberOfPutItem >= 3; });
    RunFor(0.4);
    Save(tag + "4_put_dropped.png");
    PlayUntil(bot, [&] { return Game().gamephase == Phase::Bury; });
    RunFor(2.2);
    Save(tag + "5_bury.png");
    PlayUntil(bot, [&] { return Game().prankTimeline->IsPlaying(); });
    RunFor(1.8);
    Save(tag + "6_walk.png");
    RunFor(1.45);
    Save(tag + "7_fall.png");
    RunFor(0.6);
    Save(tag + "8_boom.png");
    RunFor(1.4);
    Save(tag + "9_win.png");
    if (target != 0) continue;
    RunFor(1.5);
    Save(tag + "10_clear.png");
  }
}

}  // namespace
}  // namespace mischief::dighole::testing
