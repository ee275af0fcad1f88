#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief::runaway {

// The chase camera: eases after the character at its offset, and swings round at the end.
class RunGameCamera final : public eng::Component {
 public:
  enum class Mode { start, game, gameClear, gameOver };
  static constexpr float FOLLOW = 5.0f;
  eng::Ref<eng::Transform> target;
  eng::Vec3 GamePos{0.0f, 5.2f, -4.6f};
  eng::Vec3 GameRot{38.0f, 0.0f, 0.0f};
  eng::Vec3 GameClearBeforeDistance{2.6f, 1.8f, 3.2f};
  eng::Vec3 GameClearAfterDistance{0.0f, 2.6f, 5.0f};
  eng::Vec3 GameOverDistance{1.8f, 2.0f, 3.6f};
  eng::Vec3 distance{0.0f};
  Mode mode = Mode::start;

  void StartGame();
  void GameOver();
  void GameClear();

 protected:
  void Update() override;

 private:
  eng::Coroutine Swing(eng::Vec3 offset);
  eng::Coroutine ClearMoves();
  eng::Vec3 LookPoint() const;
};

}  // namespace mischief::runaway
