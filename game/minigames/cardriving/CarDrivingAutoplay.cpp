#include "game/minigames/cardriving/CarDrivingAutoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/minigames/cardriving/CarDrivingGameManager.h"
#include "game/minigames/cardriving/Pedestrian.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::cardriving {
namespace {
constexpr float LANES[] = {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};

// When an obstacle at (x, z) moving at vz along the road meets a car at z moving at `speed`:
// the time, or a large number when they never meet within sight.
float MeetTime(float carZ, float speed, float z, float vz) {
  const float gap = z - carZ, closing = speed - vz;
  if (std::abs(closing) < 1e-3f) return std::abs(gap) < 4.0f ? 0.0f : 1e9f;
  const float t = gap / closing;
  return t > -0.4f ? t : 1e9f;
}
}  // namespace

void CarDrivingAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  CarDrivingGameManager* game = CarDrivingGameManager::GetInstance();
  const eng::Vec2 centre(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.6f);
  if (!game || game->HasResult() || !game->runner) {
    if (finger.IsDown()) finger.Up(pointer_);
    return;
  }
  if (!game->Listening()) return;  // the first touch must come after the opening
  if (recentre_ || !finger.IsDown()) {
    if (finger.IsDown()) {
      finger.Up(pointer_);
      return;
    }
    recentre_ = false;
    pointer_ = centre;
    finger.Down(pointer_);
    return;
  }
  if (!game->IsPlaying()) return;
  CarDrivingPlayer& car = *game->runner;
  const eng::Vec3 at = car.transform().position();
  const float speed = std::max(car.CurSpeed(), 4.0f);
  // Each lane's first conflict within the horizon.
  float bestScore = -1e9f, target = at.x;
  for (float lane : LANES) {
    float first = 1e9f;
    auto consider = [&](const eng::Vec3& p, float vz) {
      if (std::abs(p.x - lane) >= CarDrivingAutoplay::LANE_CLEAR) return;
      const float t = MeetTime(at.z, speed, p.z, vz);
      if (t < CarDrivingAutoplay::HORIZON) first = std::min(first, t);
    };
    if (VehicleController* traffic = game->vehicleController.Get()) {
      for (const auto& v : traffic->leftSides)
        if (v) consider(v->position(), traffic->isStarted ? -VehicleController::SPEED : 0.0f);
      for (const auto& v : traffic->rightSides)
        if (v) consider(v->position(), traffic->isStarted ? VehicleController::SPEED : 0.0f);
    }
    for (const auto& p : car.pedestrians)
      if (p && !p->fallen) consider(p->transform().position(), 0.0f);
    // Clear lanes first, then the ones whose trouble is furthest off; nearer lanes break ties.
    const float score = std::min(first, 10.0f) * 10.0f - std::abs(lane - at.x);
    if (score > bestScore) bestScore = score, target = lane;
  }
  // Steer: the xMove that closes on the lane, reached by the drag it takes this frame.
  const float want = std::clamp((target - at.x) * 0.06f, -CarDrivingPlayer::MAX_STEER,
                                CarDrivingPlayer::MAX_STEER);
  const float dt = std::max(world.DeltaTime(), 1e-3f);
  float px = SidewaysDrag::PixelDx((want - car.xMove) * CarDrivingGameManager::STEER_GAIN / dt);
  px = std::clamp(px, -60.0f, 60.0f);
  if (std::abs(px) < 0.5f) return;
  pointer_.x += px;
  finger.Move(pointer_);
  if (pointer_.x < 30.0f || pointer_.x > eng::Screen::Width() - 30.0f) recentre_ = true;
}

}  // namespace mischief::cardriving
