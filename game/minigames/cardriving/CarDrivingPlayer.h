#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/ShakeableTransform.h"

namespace mischief::cardriving {

class Pedestrian;

// The player's car: speeds up to its top speed by itself, leans and yaws with the steering,
// and stops dead at every touch of another vehicle or a pedestrian.
class CarDrivingPlayer final : public eng::Component {
 public:
  static constexpr float MAX_STEER = 0.15f;
  static constexpr float STEER_RETURN = 0.2f;  // per second, once the finger is off
  static constexpr float HALF_LENGTH = 1.9f;   // the car's own size, for touches
  static constexpr float HALF_WIDTH = 0.85f;

  float speed = 10.0f;
  float acceleration = 10.0f;
  float xMove = 0.0f;
  bool isReleased = true;
  float curSpeed = 0.0f;
  eng::Ref<eng::Transform> steeringWheel;
  eng::Ref<ShakeableTransform> cameraShake;
  float widthRange = 8.0f;
  // What the car can touch: the traffic and the pedestrians.
  std::vector<eng::Ref<eng::Transform>> vehicles;
  std::vector<eng::Ref<Pedestrian>> pedestrians;
  int contacts = 0;

  float CurSpeed() const { return curSpeed; }
  void Contact();

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  void SenseContacts();
  std::vector<bool> touchingVehicle_, touchingPedestrian_;
};

}  // namespace mischief::cardriving
