/*
 * Plays washing through the finger, one decision a step: wait, press, move or let go. Phase 2
 * belongs to the soap hose and phase 3 to the water hose. heldPhase_ remembers the phase the
 * finger went down in, so a change of phase makes it let go before it takes the other hose.
 */
#include "game/minigames/washing/WashingAutoplay.h"

#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/washing/SoapBubble.h"
#include "game/minigames/washing/WashingGameManager.h"

namespace mischief::washing {

namespace {
constexpr float DEG = 3.14159265f / 180.0f;

// The hose height whose tilt brings the spray to `y` at depth `z` (bisection over the plane).
float HoseHeightFor(const Hose& hose, float y, float z) {
  const float dz = z - Hose::SHOWN_AT.z;
  auto at = [&](float h) {
    // The tilt as Hose::Update computes it. With a rest angle of 0 at height 0.5, h = 0.6 gives -5
    // degrees, and over dz = 1 the spray arrives at about 0.6 + 0.087 = 0.687.
    const float a = hose.originalAngle + Hose::TILT * (h - hose.originalY);
    return h - dz * std::tan(a * DEG);
  };
  float lo = -0.5f, hi = 1.5f;
  // 30 halvings of a range of 2 leave about 2e-9; a y out of reach ends at the nearer bound.
  for (int i = 0; i < 30; ++i) {
    const float mid = 0.5f * (lo + hi);
    (at(mid) < y ? lo : hi) = mid;
  }
  return 0.5f * (lo + hi);
}
}  // namespace

void WashingAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  WashingGameManager* g = WashingGameManager::GetInstance();
  if (!g || !g->cam) return;
  const bool playing = g->IsPlaying() && (g->phase == 2 || g->phase == 3);
  if (!playing || (finger.IsDown() && heldPhase_ != g->phase)) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  const eng::Camera& cam = *g->cam;
  Hose* hose = g->phase == 2 ? g->soapHose.Get() : g->waterHose.Get();
  if (!hose || !Shown(&hose->gameObject())) return;
  if (!finger.IsDown()) {
    heldPhase_ = g->phase;
    finger.Down(ScreenOf(cam, hose->transform().position()));
    return;
  }
  ++step_;
  if (g->phase == 2) {
    // Sways 0.25 to either side, a full swing in about 79 steps, at the starting height so that
    // the nozzle keeps its rest angle.
    const float x = 0.25f * std::sin(0.08f * static_cast<float>(step_));
    finger.Move(ScreenOf(cam, eng::Vec3(x, hose->originalY, Hose::SHOWN_AT.z)));
    return;
  }
  if (g->RinsedShare() >= WashingGameManager::RELEASE_ENOUGH) {
    finger.Up(ScreenOf(cam, hose->transform().position()));
    return;
  }
  const SoapBubble* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (SoapBubble* b : world.FindObjectsOfType<SoapBubble>()) {
    if (b->rinsed) continue;
    const eng::Vec3 p = b->transform().position();
    if (p.z > 0.05f) continue;  // behind the target from here
    // A smaller z is nearer the hose and lowers the score: a bubble 0.1 aside at z = -0.3 scores
    // -0.2 and beats one straight ahead at z = 0.
    const float d = std::abs(p.x - hose->transform().position().x) + p.z;
    if (d < bestD) {
      bestD = d;
      best = b;
    }
  }
  // With nothing to aim at, the finger stays down where it is.
  if (!best) return;
  const eng::Vec3 p = best->transform().position();
  const float h = HoseHeightFor(*hose, p.y, p.z);
  finger.Move(ScreenOf(cam, eng::Vec3(p.x, h, Hose::SHOWN_AT.z)));
}

}  // namespace mischief::washing
