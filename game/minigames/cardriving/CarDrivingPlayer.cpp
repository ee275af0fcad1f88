/*
 * Handles the car's speed, steering and collisions, but not its forward movement. Update adjusts
 * curSpeed and xMove and then looks for contacts; FixedUpdate applies xMove to x and to the car's
 * angles. The game manager reads the speed to advance z, so a contact that zeroes curSpeed halts
 * the car until it picks up again.
 */
#include "game/minigames/cardriving/CarDrivingPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/cardriving/Pedestrian.h"

namespace mischief::cardriving {
namespace {
// Stops exactly at zero instead of swinging past it. From 0.15 at 0.2 a second, the steering is
// straight after 0.75 s.
float Toward0(float v, float step) {
  return std::abs(v) <= step ? 0.0f : v - std::copysign(step, v);
}
// Two cars (or a car and a person) touch when their footprints overlap.
bool Overlap(const eng::Vec3& a, const eng::Vec3& b, float halfX, float halfZ) {
  return std::abs(a.x - b.x) < halfX && std::abs(a.z - b.z) < halfZ;
}
// Half sizes, added to the car's own: a vehicle touches within 1.7 sideways and 3.8 lengthways, a
// person within 1.2 and 2.25.
constexpr float VEHICLE_HALF_X = 0.85f, VEHICLE_HALF_Z = 1.9f;
constexpr float PERSON_HALF = 0.35f;
}  // namespace

void CarDrivingPlayer::Update() {
  BaseGameManager* game = BaseGameManager::Instance();
  if (!game) return;
  const float dt = world().DeltaTime();
  if (game->gameState() == GameState::Playing) {
    curSpeed = std::min(curSpeed + acceleration * dt, speed);
    if (isReleased) xMove = Toward0(xMove, STEER_RETURN * dt);
    xMove = std::clamp(xMove, -MAX_STEER, MAX_STEER);
  } else if (game->gameState() == GameState::Win) {
    xMove = Toward0(xMove, STEER_RETURN * dt);
  }
  SenseContacts();
}

void CarDrivingPlayer::FixedUpdate() {
  // At the full steer of 0.15 the car yaws and leans 4.5 degrees and the wheel turns 75.
  transform().SetEulerAngles(eng::Vec3(0.0f, 30.0f * xMove, 30.0f * xMove));
  if (steeringWheel) steeringWheel->SetLocalEulerAngles(eng::Vec3(22.5f, 0.0f, -500.0f * xMove));
  eng::Vec3 p = transform().position();
  // xMove is a distance per fixed step, not per second, so changing the fixed step changes how
  // fast the car slides sideways.
  p.x = std::clamp(p.x + xMove, -widthRange, widthRange);
  transform().SetPosition(p);
}

void CarDrivingPlayer::Contact() {
  // With the default acceleration of 10, regaining the top speed of 10 takes one second.
  curSpeed = 0.0f;
  ++contacts;
  if (cameraShake) cameraShake->trauma = std::min(1.0f, cameraShake->trauma + 1.0f);
  eng::Audio::Shared().Play("slap");
}

// Only the traffic and the pedestrians count (the road and its kerbs do not); a touch is felt
// when it begins. Traffic also knocks over a pedestrian it runs into.
void CarDrivingPlayer::SenseContacts() {
  // Flags pair with the lists by index; resizing keeps the old ones and starts new entries as not
  // touching.
  touchingVehicle_.resize(vehicles.size(), false);
  touchingPedestrian_.resize(pedestrians.size(), false);
  const eng::Vec3 me = transform().position();
  for (size_t i = 0; i < vehicles.size(); ++i) {
    const bool now =
        vehicles[i] && Overlap(me, vehicles[i]->position(), HALF_WIDTH + VEHICLE_HALF_X,
                               HALF_LENGTH + VEHICLE_HALF_Z);
    if (now && !touchingVehicle_[i]) Contact();
    touchingVehicle_[i] = now;
  }
  for (size_t i = 0; i < pedestrians.size(); ++i) {
    Pedestrian* person = pedestrians[i].Get();
    if (!person) continue;
    const eng::Vec3 at = person->transform().position();
    const bool now = Overlap(me, at, HALF_WIDTH + PERSON_HALF, HALF_LENGTH + PERSON_HALF);
    if (now && !touchingPedestrian_[i]) {
      Contact();
      person->Touch();
    }
    touchingPedestrian_[i] = now;
    for (const auto& v : vehicles)
      if (v &&
          Overlap(at, v->position(), VEHICLE_HALF_X + PERSON_HALF, VEHICLE_HALF_Z + PERSON_HALF))
        person->Touch();
  }
}

}  // namespace mischief::cardriving
