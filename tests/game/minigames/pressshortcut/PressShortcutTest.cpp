/*
 * Tests the keyboard shortcut game from text to win: parsing a shortcut, refusing those the hand
 * cannot press, and playing a stage through a simulated pointer. The fixture starts a catalogue of
 * one stage built in memory, waits out the opening, then drags fingertips over keys by steering
 * the pointer from the screen positions of finger and key. Keys hold their pressed state between
 * drags, which is how several can be down at once for the win. Several tests measure fixed times,
 * so their waits belong to what they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/pressshortcut/PressShortcutManager.h"
#include "game/minigames/pressshortcut/ShortcutText.h"
#include "game/toolkit/FingerDragger.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
// Declared by hand, so the name, namespace and signature must match the definition or the test
// will not link.
void RegisterPressShortcut();
}

namespace mischief::pressshortcut {
namespace {

// One frame at 60 a second, the unit in which the timing checks state their tolerance.
constexpr double FRAME = 1.0 / 60.0;

TEST(ShortcutText, CaseAndWhiteSpaceDoNotMatter) {
  for (const char* raw : {"Ctrl+ALT+z", "ctrl + alt + z", " CTRL+\talt +Z "}) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(ParseShortcut(raw), (std::vector<std::string>{"ctrl", "alt", "z"}));
    EXPECT_EQ(JoinShortcut(ParseShortcut(raw)), "ctrl+alt+z");
  }
  // The gap between two plus signs stays as an empty part instead of being dropped; that is what
  // lets the catalogue check below report an empty key name.
  EXPECT_EQ(ParseShortcut("ctrl++s"), (std::vector<std::string>{"ctrl", "", "s"}));
}

// Every part must be a key of the keyboard, and the hand must have a finger for each.
TEST(PressShortcutCatalogue, ShortcutsTheHandCannotPressAreRejected) {
  struct Case {
    const char* shortcut;
    const char* problem;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"ctrl+shift+s", ""},
      {"Ctrl + Alt + Z", ""},
      {"ctrl+ctrl+c", ""},  // a repeated key is one key held
      {"ctrl+shift+alt+s", ""},
      {"ctrl+alt+delete", "no key \"delete\""},
      {"ctrl++s", "an empty key name"},
      {"", "an empty key name"},
      {"ctrl+shift+alt+win+s", "5 keys but the hand has 4 fingers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcut);
    PressShortcutDataSet d{c.shortcut};
    const Where w{"stages.json", 3, "dataSet"};
    if (!*c.problem) {
      EXPECT_NO_THROW(d.Check(w));
      continue;
    }
    try {
      d.Check(w);
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "stages.json");
      EXPECT_EQ(e.entry, 3);
      // Where supplies the file, the entry and the "dataSet" prefix; the check adds the member's
      // name after a dot.
      EXPECT_EQ(e.field, "dataSet.shortcut");
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(PressShortcutCatalogue, ShippedEntriesLoad) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  for (const StageData& s : c.stages) n += s.Type() == StageType::PressShortcut;
  EXPECT_GE(n, 6);
}

class PressShortcutTest : public mischief::testing::MiniGameFixture {
 protected:
  PressShortcutTest() : MiniGameFixture(&RegisterPressShortcut, "shortcut") {}

  // Fills the stage entry directly instead of loading JSON. The type and the data set must agree,
  // as the type picks the game and the data set is what it plays.
  void StartWith(const std::string& shortcut) {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::PressShortcut;
    entry.SetDataSet(PressShortcutDataSet{shortcut});
    catalogue.stages.push_back(entry);
    Start(catalogue);
  }
  PressShortcutManager& Game() { return *PressShortcutManager::GetInstance(); }
  // The limit of 8 s leaves room for the 5.5 s opening. A failed ASSERT leaves only this helper,
  // not the test that called it.
  void StartPlaying(const std::string& shortcut) {
    StartWith(shortcut);
    ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Playing; }, 8.0));
  }
  Keycap& Key(const std::string& id) {
    for (const auto& k : Game().keycaps)
      if (k->keyId == id) return *k;
    // The function returns a reference and so has no null to give; throwing fails the test with
    // the missing key's name.
    throw std::runtime_error("no key " + id);
  }
  FingerDraggable& Finger(size_t i) { return *Game().handController->fingers[i]; }
  eng::Vec2 Screen(eng::Vec3 p) {
    const eng::Vec3 s = Game().mainCam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // Presses the fingertip and steers it over the key as a finger on glass would, then lets go
  // and waits for the finger to settle.
  void DragOnto(FingerDraggable& f, const Keycap& key, double settle = 0.35) {
    eng::Vec2 pointer = Screen(f.transform().position());
    finger.Down(pointer);
    RunFor(0.2);
    for (int i = 0; i < 120; ++i) {
      const eng::Vec3 at = f.transform().position(), to = key.transform().position();
      // Only x and z count, because the fingertip and the key lie at different heights.
      if (glm::length(eng::Vec2(to.x - at.x, to.z - at.z)) < 0.03f) break;
      // Both points are projected at the same height, 1.0, so the difference is a pure sideways
      // step; their real heights would add a false shift on the screen.
      pointer += Screen({to.x, 1.0f, to.z}) - Screen({at.x, 1.0f, at.z});
      finger.Move(pointer);
      Frame();
    }
    finger.Up(pointer);
    RunFor(settle);
  }
};

TEST_F(PressShortcutTest, TheOpeningMovesTheCameraDownAndLightsTheKeysAtFiveAndAHalfSeconds) {
  StartWith("Ctrl + Alt + Z");
  EXPECT_EQ(Game().instructionText->text, "ctrl+alt+z");
  // RunUntil with a number takes a time since the start, not a further wait. The camera leaves at
  // 0.5 + 3.0 = 3.5 s, so at 3.4 s it must still be in place; 0.9 s later, at 4.4 s, it has
  // arrived, while the keys stay unlit until 5.5 s.
  RunUntil(3.4);
  EXPECT_EQ(Game().mainCam->transform().position(), PressShortcutManager::MONITOR_CAMERA_POSITION);
  RunUntil(0.5 + 3.0 + 0.9 + 2 * FRAME);
  const eng::Vec3 cam = Game().mainCam->transform().position();
  EXPECT_NEAR(cam.x, -0.95f, 1e-3f);
  EXPECT_NEAR(cam.y, 5.28f, 1e-3f);
  EXPECT_NEAR(cam.z, -0.85f, 1e-3f);
  EXPECT_FALSE(Key("z").isTarget);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Playing; }, 2.0));
  EXPECT_NEAR(Since(), 5.5, 2 * FRAME);
  EXPECT_NEAR(Game().hand->transform().position().z, -2.7f, 1e-3f);
  ASSERT_EQ(Game().targetKeycaps.size(), 3u);
  for (const char* id : {"ctrl", "alt", "z"}) EXPECT_TRUE(Key(id).isTarget) << id;
  EXPECT_FALSE(Key("shift").isTarget);
}

// One finger per key of the stage's shortcut, not of the default three-key one.
TEST_F(PressShortcutTest, TheHandShowsAFingerForEachKeyOfTheShortcut) {
  for (auto [shortcut, fingers] : std::vector<std::pair<std::string, int>>{
           {"ctrl+c", 2}, {"ctrl+shift+alt+s", 4}, {"alt+f4", 2}}) {
    SCOPED_TRACE(shortcut);
    // Each round starts a new game, and the fingers are counted straight after the start, without
    // waiting for play.
    StartWith(shortcut);
    int draggable = 0;
    for (const auto& f : Game().handController->fingers) draggable += f->isDraggable;
    EXPECT_EQ(draggable, fingers);
  }
}

TEST_F(PressShortcutTest, AWrongKeyBouncesTheFingerHomeAndALiftedFingerReleasesItsKey) {
  StartPlaying("ctrl+c");
  FingerDraggable& f = Finger(0);
  // Taken before the first drag, as this is the place the finger has to come back to.
  const eng::Vec3 home = f.transform().position();
  Keycap& wrong = Key("caps");  // within reach of the leftmost finger
  // The short settle of 0.1 s is needed to see the wrong key down; after the default 0.35 s the
  // finger might already have bounced off.
  DragOnto(f, wrong, 0.1);
  EXPECT_TRUE(wrong.isPressed);  // briefly down under the finger
  RunFor(0.9);
  EXPECT_FALSE(wrong.isPressed);
  EXPECT_LT(glm::length(f.transform().position() - home), 0.02f);

  Keycap& ctrl = Key("ctrl");
  DragOnto(f, ctrl);
  RunFor(0.6);
  EXPECT_TRUE(ctrl.isPressed);  // a right key keeps the finger
  EXPECT_EQ(f.currentPressedKey.Get(), &ctrl);
  // Touching the finger again is enough to release the key: the pointer goes down without moving,
  // and one frame later ctrl must be up.
  finger.Down(Screen(f.transform().position()));
  Frame();
  EXPECT_FALSE(ctrl.isPressed);
  finger.Up(Screen(f.transform().position()));
  RunFor(0.5);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
}

// All keys held at once wins; the camera returns to the monitor in 0.7 s after 0.5 s, and the
// clear report follows 1 s after the monitor's success. No retry is offered after the win.
TEST_F(PressShortcutTest, HoldingEveryKeyAtOnceWinsAndTheClearFollowsTheMonitorsSuccess) {
  StartPlaying("ctrl+ctrl+c");
  ASSERT_EQ(Game().targetKeycaps.size(), 3u);  // ctrl counted twice, held once
  DragOnto(Finger(0), Key("ctrl"));
  // The single ctrl key accounts for two of the three targets, yet the game has to go on until "c"
  // is held too.
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  // The third finger's fan reaches "c"; steer it and let go once over the key.
  FingerDraggable& third = Finger(2);
  finger.Down(Screen(third.transform().position()));
  RunFor(0.2);
  eng::Vec2 pointer = Screen(third.transform().position());
  // Does the steering of DragOnto but stops on the frame the key goes down. DragOnto would run on
  // for its settle time, the win could fall within it, and the time read below would be late.
  for (int i = 0; i < 120 && !Key("c").isPressed; ++i) {
    const eng::Vec3 at = third.transform().position(), to = Key("c").transform().position();
    if (glm::length(eng::Vec2(to.x - at.x, to.z - at.z)) < 0.03f) {
      finger.Up(pointer);
    } else {
      pointer += Screen({to.x, 1.0f, to.z}) - Screen({at.x, 1.0f, at.z});
      finger.Move(pointer);
    }
    Frame();
  }
  ASSERT_TRUE(Key("c").isPressed);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 1.0));
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([&] { return TimeOf("clear_shown") > 0; }, 4.0));
  // The three waits add up to 2.2 s from the win to the clear report.
  EXPECT_NEAR(TimeOf("clear_shown") - won, 0.5 + 0.7 + 1.0, 3 * FRAME);
  const eng::Vec3 cam = Game().mainCam->transform().position();
  EXPECT_NEAR(cam.z, -9.5f, 1e-3f);
  EXPECT_NEAR(cam.y, 4.5f, 1e-3f);
  // The long wait gives a late retry button or a second clear report time to appear before both
  // are ruled out.
  RunFor(6.0);
  ASSERT_TRUE(Game().retryScreen);
  // Passes when the screen has no retry button as well as when the button is hidden.
  EXPECT_FALSE(Game().retryScreen->retryBtn &&
               Game().retryScreen->retryBtn->gameObject().activeInHierarchy());
  EXPECT_EQ(Count("clear_shown"), 1);
}

}  // namespace
}  // namespace mischief::pressshortcut
