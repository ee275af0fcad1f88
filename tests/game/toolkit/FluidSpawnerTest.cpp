/*
 * Pours fluid drops into a 2D physics world and checks their timing, colour, speed and end of
 * life. One spawner creates drops from templates, the other wakes drops that already exist in a
 * list. The fixture supplies the game state through a callback that reads a member, so a test can
 * switch to playing halfway. It also collects log lines, since a wrongly set up spawner reports
 * the problem and pours nothing. Time passes only through World frames, so waits are written as
 * frame counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/toolkit/FluidSpawner.h"
#include "game/toolkit/MetaballParticleClass.h"
#include "game/toolkit/RunningGame.h"

namespace mischief {
namespace {

constexpr float DT = 1.0f / 60.0f;
const eng::Color RED(1, 0, 0, 1), WHITE(1, 1, 1, 1);

class FluidTest : public ::testing::Test {
 protected:
  // Both callbacks capture this fixture: one reads state each time it is asked, the other appends
  // to log.
  FluidTest() {
    world.System<eng::Physics2DWorld>();
    RunningGame::SetSource([this]() -> std::optional<int> { return state; });
    previous_ = eng::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  // The source and the sink point into this object, so both are taken out before its members go.
  ~FluidTest() override {
    RunningGame::SetSource({});
    eng::SetLogSink(previous_);
  }
  // Makes one drop outside any spawner. Position and main-colour flag are set before SetActive, so
  // the drop is complete when it becomes live. The returned reference belongs to the world.
  MetaballParticleClass& Drop(eng::Vec2 at, bool main, eng::Color c = WHITE) {
    eng::GameObject& go = MakeDropTemplate("Test/Drop", 0.1f, c).Instantiate();
    go.transform().SetPosition(eng::Vec3(at, 0.0f));
    auto& d = *go.GetComponent<MetaballParticleClass>();
    d.isMainColor = main;
    d.SetActive(true);
    return d;
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  eng::World world;
  int state = RunningGame::PREPARE;
  std::vector<std::string> log;

 private:
  eng::LogSink previous_;
};

TEST_F(FluidTest, EveryAttemptMakesOneDropEvenFromATemplateThatIsItselfALiveDrop) {
  auto& spawner = eng::GameObject::Create("Emitter").AddComponent<FluidSpawner>();
  // A template whose copy comes up as an active drop (a custom drop authored live).
  spawner.WaterDropsObjects = {eng::Template("Test/Live", []() -> eng::GameObject& {
    eng::GameObject& go = MakeDropTemplate("Test/Inner", 0.1f, RED).Instantiate();
    go.GetComponent<MetaballParticleClass>()->SetActive(true);
    return go;
  })};
  spawner.DefaultCount = 12;
  spawner.CreateLiquid();
  // 0.5 s delay, 12 intervals of 0.05 s and 0.2 s to spare make 1.3 s, about 78 frames.
  world.RunFrames(int((0.5f + 12 * 0.05f + 0.2f) / DT));
  EXPECT_EQ(spawner.Drops().size(), 12u);
  EXPECT_TRUE(spawner.alreadySpawned);
  for (const auto& d : spawner.Drops()) {
    ASSERT_TRUE(d);
    // Drops are gathered under the spawner's own parent object, wherever the template put them.
    EXPECT_EQ(d->transform().parent(), &spawner._parent->transform());
    EXPECT_FLOAT_EQ(d->LifeTime, 5.0f);
    EXPECT_EQ(d->SpriteColor(), spawner.FillColor);
    const float s = d->transform().localScale().x;
    // The size varies by up to 0.03 around 0.45; the extra 1e-6 only covers float rounding.
    EXPECT_GE(s, 0.45f - 0.03f - 1e-6f);
    EXPECT_LE(s, 0.45f + 0.03f + 1e-6f);
  }
}

TEST_F(FluidTest, DropsComeAtHalfASecondThenEveryTwentiethAndNoneForACountOfZero) {
  auto& spawner = eng::GameObject::Create("Emitter").AddComponent<FluidSpawner>();
  spawner.WaterDropsObjects = {MakeDropTemplate("Test/Drop", 0.1f, WHITE)};
  spawner.DefaultCount = 5;
  spawner.CreateLiquid();
  std::vector<double> at;
  // 90 frames are 1.5 s, while the fifth drop is due at about 0.5 + 4 x 0.05 = 0.7 s.
  for (int f = 0; f < 90; ++f) {
    world.Frame();
    while (at.size() < spawner.Drops().size()) at.push_back(world.clock.Time());
  }
  ASSERT_EQ(at.size(), 5u);
  // A drop can appear only on a frame, so its time is allowed to be off by one and a half frames.
  EXPECT_NEAR(at[0], 0.5 + DT, 1.5 * DT);
  // 0.05 s is three frames at 60 per second, give or take one.
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.05, DT);

  auto& none = eng::GameObject::Create("Dry").AddComponent<FluidSpawner>();
  none.WaterDropsObjects = spawner.WaterDropsObjects;
  // DefaultCount is left untouched here, which stands for a count of zero.
  none.CreateLiquid();
  // 40 frames, about 0.67 s, go past the initial delay, so the pour has had its chance to start.
  world.RunFrames(40);
  EXPECT_TRUE(none.IsWaterInScene());
  EXPECT_TRUE(none.alreadySpawned);
  EXPECT_TRUE(none.Drops().empty());
}

TEST_F(FluidTest, AnEmptyListOrATemplateWithoutADropIsNamedAndPoursNothing) {
  auto& empty = eng::GameObject::Create("Empty").AddComponent<FluidSpawner>();
  EXPECT_EQ(empty.Problem(), "FluidSpawner.WaterDropsObjects is empty");
  empty.DefaultCount = 3;
  empty.CreateLiquid();
  auto& plain = eng::GameObject::Create("Plain").AddComponent<FluidSpawner>();
  // This template makes an object without the drop component, which shows only once a copy has
  // been made.
  plain.WaterDropsObjects = {eng::Template(
      "Test/Box", []() -> eng::GameObject& { return eng::GameObject::Create("NotADrop"); })};
  plain.DefaultCount = 3;
  plain.CreateLiquid();
  world.RunFrames(60);
  // A pour that could not make anything still counts as done.
  EXPECT_TRUE(empty.alreadySpawned);
  EXPECT_TRUE(empty.Drops().empty());
  EXPECT_TRUE(plain.Drops().empty());
  EXPECT_TRUE(Logged("WaterDropsObjects is empty"));
  EXPECT_TRUE(Logged("WaterDropsObjects[0] makes no MetaballParticleClass"));

  auto& pool = eng::GameObject::Create("Pool").AddComponent<PrankCoffeeFluidSpawner>();
  EXPECT_EQ(pool.Problem(), "PrankCoffeeFluidSpawner.WaterDropsObjects is empty");
  pool.WaterDropsObjects = {&Drop({0, 0}, true).gameObject(), &eng::GameObject::Create("Box")};
  // Entry 0 is a real drop and passes, so the message names index 1.
  EXPECT_EQ(pool.Problem(), "PrankCoffeeFluidSpawner.WaterDropsObjects[1] is not a drop");
}

TEST_F(FluidTest, ADropFallsNoFasterThanSevenAndAHalfAndExpiresAfterItsLife) {
  // Strong gravity brings the drops up to the speed limit well within the first second.
  world.System<eng::Physics2DWorld>().SetGravity(eng::Vec2(0.0f, -60.0f));
  MetaballParticleClass& mortal = Drop({0, 0}, true);
  MetaballParticleClass& forever = Drop({3, 0}, true);
  // A negative life means the drop never expires.
  forever.LifeTime = -1.0f;
  world.RunFrames(60);
  // The limit is applied before a physics step can add its share again: 60 x 0.02 = 1.2, so up to
  // 8.7 downward may be seen.
  EXPECT_GE(forever.rb->velocity().y, -7.5f - 60.0f * 0.02f - 1e-3f);
  EXPECT_LT(forever.rb->velocity().y, -7.0f);
  world.RunFrames(int(4.0f / DT));
  EXPECT_TRUE(mortal.gameObject().activeSelf());  // 5 s have not passed
  // Now about 6.2 s have passed, clearly more than the life of 5 s.
  world.RunFrames(int(1.2f / DT));
  EXPECT_FALSE(mortal.Active());
  EXPECT_FALSE(mortal.gameObject().activeSelf());  // an expired drop no longer simulates
  EXPECT_TRUE(forever.Active());
}

TEST_F(FluidTest, PlainDropsAreHeldWhilePlayingAndFallFreelyOtherwise) {
  MetaballParticleClass& plain = Drop({0, 5}, false);
  MetaballParticleClass& main = Drop({3, 5}, true);
  world.RunFrames(30);
  EXPECT_LT(plain.transform().position().y, 4.5f);  // not playing: falls
  state = RunningGame::PLAYING;
  // Two frames let the new state take hold before the reference height is read.
  world.RunFrames(2);
  const float y = plain.transform().position().y;
  world.RunFrames(30);
  // Its speed is zeroed every frame: only what gravity adds within a step moves it.
  EXPECT_NEAR(plain.transform().position().y, y, 0.15f);
  // The main drop falls on by more than a unit in the same time, so the hold applies to plain
  // drops only.
  EXPECT_LT(main.transform().position().y, y - 1.0f);
  EXPECT_NE(plain.firstPos.y, 0.0f);
}

TEST_F(FluidTest, ThePourColourSpreadsToAPlainDropItTouchesButNotBetweenPlainOnes) {
  eng::GameObject& floor = eng::GameObject::Create("Floor");
  floor.AddComponent<eng::BoxCollider2D>().SetSize(eng::Vec2(20.0f, 1.0f));
  // Centre at -0.5 with a height of 1 puts the top of the floor at y = 0.
  floor.transform().SetPosition(eng::Vec3(0.0f, -0.5f, 0.0f));
  MetaballParticleClass& plainA = Drop({0.0f, 0.1f}, false);
  MetaballParticleClass& main = Drop({0.0f, 0.5f}, true, RED);
  // The second pair stands 5 units away, so the red drop cannot reach it. It has the same layout
  // but two plain drops, which shows that contact alone changes nothing.
  MetaballParticleClass& plainB = Drop({5.0f, 0.1f}, false);
  MetaballParticleClass& plainC = Drop({5.0f, 0.5f}, false);
  world.RunFrames(60);
  EXPECT_TRUE(plainA.isMainColor);
  EXPECT_EQ(plainA.SpriteColor(), RED);
  EXPECT_TRUE(main.isMainColor);
  EXPECT_FALSE(plainB.isMainColor);
  EXPECT_FALSE(plainC.isMainColor);
  EXPECT_EQ(plainC.SpriteColor(), WHITE);
}

TEST_F(FluidTest, ADropEnteringAFinishZoneGoes) {
  eng::GameObject& zone = eng::GameObject::Create("Cup");
  // The drop reacts to the tag of the trigger it enters. The box is 0.5 high and the drop starts 1
  // unit above the zone's centre, so it must fall into it first.
  zone.tag = MetaballParticleClass::FINISH_TAG;
  auto& box = zone.AddComponent<eng::BoxCollider2D>();
  box.SetSize(eng::Vec2(2.0f, 0.5f));
  box.SetTrigger(true);
  MetaballParticleClass& d = Drop({0.0f, 1.0f}, true);
  world.RunFrames(40);
  EXPECT_FALSE(d.gameObject().activeSelf());
}

TEST_F(FluidTest, ThePoolPoursInOrderSkippingLiveDropsWithoutAPause) {
  auto& pool = eng::GameObject::Create("Bottle").AddComponent<PrankCoffeeFluidSpawner>();
  std::vector<MetaballParticleClass*> drops;
  for (int i = 0; i < 4; ++i) {
    drops.push_back(&Drop({float(i), 50.0f}, true));
    // Drop 2 stays live in the middle of the list, so the pool has to pass over it and still reach
    // drop 3.
    if (i != 2) drops.back()->SetActive(false);
    pool.WaterDropsObjects.emplace_back(&drops.back()->gameObject());
  }
  pool.FillColor = RED;
  pool.Spawnnn();
  // 0.5 + 0.15 + 0.1 = 0.75 s, about 45 frames: the delay, three intervals and a margin.
  world.RunFrames(int((0.5f + 3 * 0.05f + 0.1f) / DT));
  // Only drops the pool woke itself are counted, not the one that was live already.
  EXPECT_EQ(pool.Poured(), 3);
  for (int i : {0, 1, 3}) {
    EXPECT_TRUE(drops[size_t(i)]->Active());
    EXPECT_EQ(drops[size_t(i)]->SpriteColor(), RED);
    EXPECT_TRUE(drops[size_t(i)]->isMainColor);
  }
  EXPECT_EQ(drops[2]->SpriteColor(), WHITE);  // live already: left as it was
}

}  // namespace
}  // namespace mischief
