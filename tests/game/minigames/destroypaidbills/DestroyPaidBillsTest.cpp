/*
 * Checks the bill shredder from its data to its end. The layout tests feed JSON text to the reader
 * and compare the file and field named in the error, then make sure that the catalogue's entries
 * lead to layouts that exist. The others start a stage and hold, lift or move an injected finger
 * while the game goes from Prepare through Playing and Transition to Win. Their expected distances
 * and times follow from the blade's speed, the first stack's 14 bills and the fixed waits between
 * stacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Screen.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsGameManger.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
void RegisterDestroyPaidBills();
}

namespace mischief::destroypaidbills {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(BillsLayout, LayoutsTheShredderCannotPlayAreRefused) {
  struct Case {
    const char* json;
    // A "-" stands for a refusal that names no field.
    const char* field;  // empty: accepted
  };
  const char* one = R"({"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]})";
  const std::string two = std::string("{\"stacks\": [") + one + ", " + one + "]}";
  // 5000 nested arrays, to show that deep nesting ends in a DataError and not in an exhausted
  // stack.
  const std::string deep = "{\"stacks\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
  // The cases hold bare pointers into the strings above, so those strings must outlive the list.
  // Each refused text has one fault, so the field that is named is not a matter of which check
  // runs first.
  const std::vector<Case> cases = {
      {two.c_str(), ""},
      {R"({"stacks": [{"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]}]})", "stacks"},
      {R"({"stacks": [{"paperQuantity": 4, "distanceEachPaper": 0, "looks": [0]},
                      {"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]}]})",
       "stacks[0].distanceEachPaper"},
      {R"({"stacks": [{"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": []},
                      {"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]}]})",
       "stacks[0].looks"},
      {R"({"stacks": [{"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]},
                      {"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [3]}]})",
       "stacks[1].looks[0]"},
      {R"({"stacks": [{"paperQuantity": -1, "distanceEachPaper": 0.1, "looks": [0]},
                      {"paperQuantity": 4, "distanceEachPaper": 0.1, "looks": [0]}]})",
       "stacks[0].paperQuantity"},
      // Outside the limits of any data file: refused before it is read, naming the file.
      {R"({"stacks": [{"paperQuantity": 1e400}]})", "-"},
      {deep.c_str(), "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    if (!*c.field) {
      EXPECT_NO_THROW(BillsLayouts::Read("l.json", c.json));
      continue;
    }
    try {
      BillsLayouts::Read("l.json", c.json);
      // Reached only when Read returns without throwing; the loop then goes on to the other cases.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "l.json");
      EXPECT_EQ(e.field, std::string(c.field) == "-" ? "" : c.field) << e.what();
    }
  }
}

TEST(BillsLayout, ShippedLayoutsLoadAndEntriesNameThem) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int entries = 0;
  for (const StageData& s : c.stages) {
    if (s.Type() != StageType::DestroyPaidBills) continue;
    ++entries;
    EXPECT_TRUE(BillsLayouts::Find(s.level.path)) << s.level.path;
  }
  // Without a lower bound the test would also pass on a catalogue with no entry of this kind.
  EXPECT_GE(entries, 3);
}

class DestroyPaidBillsTest : public mischief::testing::MiniGameFixture {
 protected:
  DestroyPaidBillsTest() : MiniGameFixture(&RegisterDestroyPaidBills, "bills") {}
  void StartWith(const std::string& level = "destroypaidbills/bills01_two_stacks") {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::DestroyPaidBills;
    entry.level = AssetRef{level};
    catalogue.stages.push_back(entry);
    Start(catalogue);
    // The tests use Game() as soon as this returns, so one frame runs first.
    Frame();
  }
  DestroyPaidBillsGameManger& Game() { return *DestroyPaidBillsGameManger::GetInstance(); }
  Cutter& Blade() { return *Game().cutter; }
  eng::Vec2 Middle() const { return {270.0f, 500.0f}; }
  // Counts only the active children, so pieces that are switched off do not enter the number.
  int Pieces(const eng::Transform& container) const {
    int n = 0;
    for (eng::Transform* c : container.children()) n += c->gameObject().activeSelf();
    return n;
  }
};

TEST_F(DestroyPaidBillsTest, HoldingSinksTheBladeAtThreeUnitsASecondAndLiftingStopsIt) {
  StartWith();
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  RunFor(1.0);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);  // no touch, nothing happens
  const OnePapersContainer& stack = *Game().paperContainers[0];
  // Over the bills' middle, 1 above the top bill.
  const eng::Vec3 start = Blade().transform().position();
  // 4.5 is also the middle of the band the blade may move in, from -0.5 to 9.5.
  EXPECT_NEAR(start.x, stack.transform().position().x + 4.5f, 1e-4f);
  // 14 bills spaced 0.12 apart make 1.68, so the blade starts at 2.68.
  EXPECT_NEAR(start.y, 14 * 0.12f + 1.0f, 1e-4f);
  finger.Down(Middle());
  Frame();
  Frame();
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  const float y0 = Blade().transform().position().y;
  RunFor(0.25);
  // 0.25 s at 3 units a second is 0.75. The tolerance is two frames of sinking, 0.1.
  EXPECT_NEAR(y0 - Blade().transform().position().y, 3.0f * 0.25f, 3.0f * 2 * FRAME);
  finger.Up(Middle());
  Frame();
  const float stopped = Blade().transform().position().y;
  RunFor(0.3);
  // Compared almost exactly, because a lifted finger must stop the blade and not just slow it.
  EXPECT_FLOAT_EQ(Blade().transform().position().y, stopped);
  finger.Down(Middle());  // resumes at once, no new wait
  Frame();
  Frame();
  EXPECT_LT(Blade().transform().position().y, stopped);
}

// Every bill of the stack is cut once into two pieces; only the first falls under physics.
TEST_F(DestroyPaidBillsTest, EachBillIsCutOnceAndOnlyItsFirstPieceFlies) {
  StartWith();
  finger.Down(Middle());
  // Transition marks the bottom of the first stack. The 2.68 units down take about 0.9 s.
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Transition; }, 3.0));
  const OnePapersContainer& stack = *Game().paperContainers[0];
  ASSERT_EQ(stack.papers.size(), 14u);
  for (size_t i = 0; i < stack.papers.size(); ++i) {
    // A bill that is cut is switched off and its two pieces take its place, so the flag and the
    // hidden bill must agree.
    EXPECT_TRUE(stack.cut[i]) << i;
    EXPECT_FALSE(stack.papers[i]->activeSelf()) << i;
  }
  EXPECT_EQ(Blade().piecesCut, 14);
  EXPECT_EQ(Pieces(*Blade().secondPiecesPaperContainer), 14);
  for (eng::Transform* c : Blade().firstPiecesPaperContainer->children()) {
    const auto* body = c->gameObject().GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 0.1f);
  }
  // Without a body physics does not move these pieces, so they stay where the cut leaves them.
  for (eng::Transform* c : Blade().secondPiecesPaperContainer->children())
    EXPECT_EQ(c->gameObject().GetComponent<eng::Rigidbody>(), nullptr);
}

// Sideways: the finger's movement times 12 over the screen's width, within 0.5 left and 9.5
// right of the stack's base; a new press starts from where the finger is now.
TEST_F(DestroyPaidBillsTest, TheFingerSteersTheBladeWithinItsBand) {
  StartWith();
  const float base = Game().paperContainers[0]->transform().position().x;
  finger.Down(Middle());
  Frame();
  Frame();
  const float x0 = Blade().transform().position().x;
  finger.Move(Middle() + eng::Vec2(45.0f, 0.0f));
  Frame();
  // On a screen 540 wide, 45 pixels would make 45 * 12 / 540 = 1 unit.
  EXPECT_NEAR(Blade().transform().position().x - x0, 45.0f * 12.0f / eng::Screen::Width(), 1e-3f);
  // Far more than the band's width, so the blade has to stop at the left limit.
  finger.Move(Middle() + eng::Vec2(-2000.0f, 0.0f));
  Frame();
  EXPECT_NEAR(Blade().transform().position().x, base - 0.5f, 1e-4f);
  finger.Up(Middle());
  Frame();
  const float left = Blade().transform().position().x;
  finger.Down(Middle() + eng::Vec2(300.0f, 0.0f));  // far from where the last touch ended
  Frame();
  Frame();
  // A blade that followed the finger's position, or its distance from the last touch, would jump
  // to the right here.
  EXPECT_NEAR(Blade().transform().position().x, left, 1e-4f);
  finger.Move(Middle() + eng::Vec2(2000.0f, 0.0f));
  Frame();
  EXPECT_NEAR(Blade().transform().position().x, base + 9.5f, 1e-4f);
}

// The bottom of a stack: 0.2 s, then 0.6 s to the next; after the last the win, and the clear
// report 1 s later.
TEST_F(DestroyPaidBillsTest, TheLastStackWinsAndTheClearFollowsASecondLater) {
  StartWith();
  finger.Down(Middle());
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Transition; }, 3.0));
  const double bottom = world.clock.Time();
  // The finger stays down from here to the end, so the second stack is cut without a new press.
  ASSERT_TRUE(RunUntil([&] { return Game().currentContainer == 1; }, 1.0));
  // The index changes when the 0.2 s pause is over, before the 0.6 s move to the next stack has
  // finished.
  EXPECT_NEAR(world.clock.Time() - bottom, 0.2, 2 * FRAME);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Prepare; }, 1.0));
  // Prepare returns only when the move is done, 0.8 s after the bottom.
  EXPECT_NEAR(world.clock.Time() - bottom, 0.2 + 0.6, 2 * FRAME);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 5.0));
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([&] { return TimeOf("clear_shown") > 0; }, 2.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 1.0, 2 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 1);
  RunFor(4.0);
  // Counted again after 4 more seconds, so a second report that came late would be noticed.
  EXPECT_EQ(Count("clear_shown"), 1);
}

}  // namespace
}  // namespace mischief::destroypaidbills
