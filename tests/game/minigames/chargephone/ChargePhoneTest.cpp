#include <gtest/gtest.h>

#include <string>

#include "ChargePhoneFixture.h"
#include "game/core/EffectManager.h"
#include "game/minigames/chargephone/ChargePhoneAnimations.h"
#include "game/minigames/chargephone/ChargePhoneAutoplay.h"
#include "game/minigames/chargephone/ChargePhoneLayouts.h"

namespace mischief::chargephone::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;

float Distance(const eng::Vec3& a, const eng::Vec3& b) {
  return glm::length(a - b);
}

bool ConfettiOn() {
  return EffectManager::Singleton->_confettis[0]->IsPlaying();
}

using ChargePhoneGame = ChargePhoneFixture;

// One frame in, the camera jumps to 1 unit in front of the phone; 1.5 s later it moves back to
// where it began over 0.5 s, and play starts as the move does.
TEST_F(ChargePhoneGame, TheOpeningShowsThePhoneThenTheTable) {
  StartWith();
  ChargePhoneGameManager& g = Game();
  eng::Transform& cam = g.camera->transform();
  const eng::Vec3 start = g.camera->originalPos;
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  Frame();
  const eng::Vec3 phone = g.wire->Phone()->transform().position();
  EXPECT_NEAR(Distance(cam.position(), phone - 1.0f * cam.forward()), 0.0f, 1e-4f);
  RunUntil(FRAME + 1.5 - 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_NEAR(Distance(cam.position(), phone - 1.0f * cam.forward()), 0.0f, 1e-4f);
  RunUntil(FRAME + 1.5 + 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Playing);
  EXPECT_NEAR(StateAt("Playing") - created, FRAME + 1.5, 1.5 * FRAME);
  EXPECT_GT(Distance(cam.position(), start), 0.05f);  // still on its way back
  RunUntil(FRAME + 1.5 + 0.5 + 2 * FRAME);
  EXPECT_NEAR(Distance(cam.position(), start), 0.0f, 1e-4f);
}

// A finger drags the plug onto the socket: it snaps in, the phone charges, and the win is
// reported 3 s after the snap (confetti at 2 s).
TEST_F(ChargePhoneGame, PluggingInChargesThePhoneAndWins) {
  StartPlaying();
  ChargePhoneGameManager& g = Game();
  DragPlug(OnPlane(Socket().transform().position()));
  ASSERT_TRUE(RunUntil([&] { return Socket().IsConnected(); }, 1.0));
  const double snapped = world.clock.Time();
  EXPECT_EQ(Socket().ConnectedDraggable(), &Plug());
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_NEAR(Distance(Plug().transform().position(), Socket().transform().position()), 0.0f,
              1e-3f);
  Frame();
  EXPECT_TRUE(g.phoneAnim->GetCurrentStateInfo().IsName("Charge") ||
              g.phoneAnim->GetNextStateInfo().IsName("Charge"));

  RunUntil(snapped - created + 2.0 - 2 * FRAME);
  EXPECT_FALSE(ConfettiOn());
  ASSERT_TRUE(RunUntil(&ConfettiOn, 0.1));
  EXPECT_NEAR(world.clock.Time() - snapped, 2.0, 1.5 * FRAME);
  ASSERT_TRUE(RunUntil([&] { return Count("clear_shown") > 0; }, 2.0));
  EXPECT_NEAR(TimeOf("clear_shown") - snapped, 3.0, 1.5 * FRAME);
  EXPECT_TRUE(g.IsAllConnected());
}

TEST_F(ChargePhoneGame, ADropBesideTheSocketSendsThePlugHome) {
  StartPlaying();
  const eng::Vec3 home = Plug().originPos;
  DragPlug(OnPlane(Socket().transform().position() + eng::Vec3(0.2f, 0, -0.1f)));
  RunFor(0.6);
  EXPECT_FALSE(Socket().IsConnected());
  EXPECT_NEAR(Distance(Plug().transform().position(), home), 0.0f, 1e-3f);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_FALSE(Game().IsAllConnected());
}

// The plug goes no farther from the charger than the cable reaches, and the cable runs from the
// charger's outlet to the back of the plug.
TEST_F(ChargePhoneGame, TheCableHoldsThePlugBack) {
  StartPlaying();
  const ChargePhoneTable& t = Table();
  const eng::Vec3 outlet = t.outlet->position();
  const float reach = t.Layout().cableLength - ChargePhoneSize::PLUG_LENGTH;
  const eng::Vec3 far = outlet + eng::Vec3(2.0f, 0, 1.5f);
  auto& input = world.System<eng::Input>();
  const eng::Vec2 from = ScreenOf(Plug().transform().position());
  input.Inject(0, eng::PointerAction::Down, from);
  Frame();
  for (int s = 1; s <= 8; ++s) {
    input.Inject(0, eng::PointerAction::Move, from + (OnPlane(far) - from) * (s / 8.0f));
    Frame();
  }
  const eng::Vec3 p = Plug().transform().position();
  EXPECT_NEAR(glm::length(eng::Vec2(p.x - outlet.x, p.z - outlet.z)), reach, 1e-3f);
  const StretchBetween& cable = *t.cable;
  EXPECT_NEAR(Distance(cable.PointAt(0.0f), outlet), 0.0f, 1e-4f);
  EXPECT_NEAR(Distance(cable.PointAt(1.0f),
                       Plug().transform().position() -
                           Plug().transform().forward() * ChargePhoneSize::PLUG_LENGTH),
              0.0f, 1e-4f);
  input.Inject(0, eng::PointerAction::Up, OnPlane(far));
  Frame();
}

// The wire reports every snap, and any value it sends calls ConnectToCharger; the prank acts
// on the first only.
TEST_F(ChargePhoneGame, ASecondConnectionChangesNothing) {
  StartPlaying();
  ChargePhoneGameManager& g = Game();
  g.wire->Connected.OnNext(true);
  ASSERT_EQ(g.gameState(), GameState::Win);
  RunFor(0.5);
  const float charging = g.phoneAnim->GetCurrentStateInfo().normalizedTime;
  g.wire->Connected.OnNext(true);
  g.wire->Connected.OnNext(false);
  Frame();
  EXPECT_GT(g.phoneAnim->GetCurrentStateInfo().normalizedTime, charging);  // not restarted
  RunFor(4.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_FALSE(Logged("ChargePhone: ignored a second result"));
}

// The plug may go in while the camera still looks at the phone: the state goes straight to Win
// and the opening's end does not turn it back to Playing.
TEST_F(ChargePhoneGame, AConnectionDuringTheOpeningWins) {
  StartWith();
  ChargePhoneGameManager& g = Game();
  RunUntil(0.5);
  g.wire->Connected.OnNext(true);
  EXPECT_EQ(g.gameState(), GameState::Win);
  RunUntil(3.6);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_LT(StateAt("Playing"), 0.0);
  EXPECT_NEAR(TimeOf("clear_shown") - created, 0.5 + 3.0, 1.5 * FRAME);
}

TEST_F(ChargePhoneGame, IsAllConnectedNeedsOnlyOneSnapTarget) {
  StartWith();
  ChargePhoneGameManager& g = Game();
  ASSERT_EQ(g.connectables.size(), 1u);  // the socket: every snap target in the scene
  EXPECT_FALSE(g.IsAllConnected());
  eng::GameObject& spare = eng::GameObject::Create("SpareSocket");
  g.connectables.emplace_back(&spare.AddComponent<Connectable>());
  Socket().SetIsConnected(true);
  EXPECT_TRUE(g.IsAllConnected());  // one of two is enough, as the game has it
  Socket().SetIsConnected(false);
  EXPECT_FALSE(g.IsAllConnected());
  g.connectables.clear();
  EXPECT_FALSE(g.IsAllConnected());
}

TEST_F(ChargePhoneGame, TheCableIsTintedWhiteByDefault) {
  StartWith();
  ChargePhoneGameManager& g = Game();
  EXPECT_EQ(g.wireColor, eng::Color(1, 1, 1, 1));
  ASSERT_FALSE(g.wire->coloredParts.empty());
  for (const auto& part : g.wire->coloredParts)
    EXPECT_EQ(part->material().color(), eng::Color(1, 1, 1, 1));
  // A cable with no coloured parts takes a colour without complaint.
  g.wire->coloredParts.clear();
  g.wire->SetColor(eng::Color(1, 0, 0, 1));
}

// Every shipped table is won by the bot, which plays through the finger alone.
TEST_F(ChargePhoneGame, TheBotWinsEveryShippedLayout) {
  const std::vector<std::string> names = ChargePhoneLayouts::Names();
  ASSERT_GE(names.size(), 3u);
  StartWith(names);
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const int cleared = Count("clear_shown");
    ChargePhoneAutoplay bot;
    ASSERT_TRUE(RunUntil(
        [&] {
          bot.Step(world, finger);
          return Count("clear_shown") > cleared;
        },
        20.0));
    // The table laid out is the entry's.
    const ChargePhoneLayout& want = *ChargePhoneLayouts::Find(names[i]);
    EXPECT_EQ(Table().Layout().cableLength, want.cableLength);
    EXPECT_NEAR(Table().phone->position().x, want.phone.at.x, 1e-4f);
    EXPECT_NEAR(Table().phone->position().z, want.phone.at.y, 1e-4f);
    if (i + 1 < names.size()) {
      const int started = Count("level_start");
      ASSERT_TRUE(RunUntil([&] { return Count("level_start") > started; }, 20.0));
    }
  }
}

TEST_F(ChargePhoneGame, ALevelWithNoLayoutPlaysTheDefault) {
  StartWith({"chargephone/nosuchtable"});
  EXPECT_TRUE(
      Logged("ChargePhone: no layout chargephone/nosuchtable; playing chargephone/table01"));
  EXPECT_EQ(Table().Layout().cableLength, ChargePhoneLayouts::Default().cableLength);
}

}  // namespace
}  // namespace mischief::chargephone::testing
