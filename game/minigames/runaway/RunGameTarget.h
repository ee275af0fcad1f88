#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/minigames/runaway/RunState.h"

namespace mischief::runaway {

class RunGamePlayer;

// A chaser: trots in from the side during the opening, then keeps the character's gap behind
// it; at a catch it closes on the character, at the goal it runs on past.
class RunGameTarget final : public eng::Component {
 public:
  static constexpr float INTRO_SPEED = 3.0f;
  static constexpr float FOLLOW = 3.0f;  // share of the gap closed per second
  static constexpr float CLEAR_SPEED = 5.0f;
  eng::Ref<RunGamePlayer> player;
  eng::Ref<eng::GameObject> angryObj;
  eng::Ref<eng::Animator> anim;
  RunState mode = RunState::start;

  void StartGame();
  void TutorialGame();
  void RestartGame();
  void GameOver();
  void GameClear();
  void DelayClear();

 protected:
  void Update() override;

 private:
  eng::Coroutine Catch();
  void Approach(const eng::Vec3& to, float dt);
};

}  // namespace mischief::runaway
