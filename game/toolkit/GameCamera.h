#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Eases the camera into its play view when the game starts (then settles exactly on it) and
// into its clear view when the game is won.
class GameCamera : public eng::Component {
 public:
  static constexpr int MODE_TO_GAME = 0;
  static constexpr int MODE_ARRIVED = 1;
  static constexpr int MODE_IDLE = 2;
  static constexpr int MODE_TO_CLEAR = 3;

  eng::Vec3 GamePos{0.0f};
  eng::Vec3 GameRot{0.0f};  // Euler degrees
  float GameMoveSpeed = 0.0f;
  eng::Vec3 ClearPos{0.0f};
  eng::Vec3 ClearRot{0.0f};
  float ClearMoveSpeed = 0.0f;
  eng::Ref<eng::Transform> trans;
  int mode = MODE_IDLE;

  void GameStart() { mode = MODE_TO_GAME; }
  void GameClear() { mode = MODE_TO_CLEAR; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // One step toward the pose; true when both are within the arrival distance.
  bool StepToward(const eng::Vec3& pos, const eng::Vec3& rot, float speed);
};

}  // namespace mischief
