#pragma once
#include "game/core/BaseGameManager.h"
#include "game/minigames/cardriving/CarDrivingLayout.h"
#include "game/minigames/cardriving/CarDrivingPlayer.h"
#include "game/minigames/cardriving/VehicleController.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::cardriving {

// The driving prank: the first touch starts the drive, sideways drags steer, and covering the
// road wins. Touching anything only costs time.
class CarDrivingGameManager final : public BaseGameManager {
 public:
  static constexpr float STEER_GAIN = 30.0f;  // reference units of drag per unit of xMove a second
  static constexpr float WIN_ROLL = 2.0f;
  static constexpr float WIN_ROLL_SECONDS = 0.5f;
  static constexpr float CLEAR_AFTER = 1.0f;

  eng::Ref<eng::GameObject> tutorial;
  eng::Ref<DragHandler> dragHandler;
  eng::Ref<CarDrivingPlayer> runner;
  float Length = 140.0f;
  eng::Ref<VehicleController> vehicleController;
  float progress = 0.0f;
  float widthRange = 8.0f;
  eng::Vec2 beforePos{0.0f};
  bool isTouch = false;
  eng::Ref<eng::Transform> trafficRoot, peopleRoot;  // where a road's traffic and people go
  eng::Ref<eng::Transform> cameraRig;                // follows the car
  eng::Vec3 cameraOffset{0.0f, 4.2f, -8.5f};

  static CarDrivingGameManager* GetInstance();
  // The opening is over and touches are listened to.
  bool Listening() const { return listening_; }
  // Puts the road's traffic and pedestrians on it (before the drive starts).
  void SetLevel(const CarDrivingLayout& layout);
  void WinGame(float delay);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  eng::Coroutine DelayStartGame() override;

 private:
  bool listening_ = false;
};

}  // namespace mischief::cardriving
