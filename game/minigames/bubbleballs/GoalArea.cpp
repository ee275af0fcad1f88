/*
 * Makes its collider a trigger, then marks each entering ball before calling _onHitBallNotCounted,
 * so one that leaves and returns is not counted again.
 */
#include "game/minigames/bubbleballs/GoalArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/bubbleballs/MainBall.h"

namespace mischief::bubbleballs {

void GoalArea::Start() {
  if (auto* col = gameObject().GetComponent<eng::Collider>()) col->SetTrigger(true);
}

void GoalArea::OnTriggerEnter(eng::Collider& other) {
  // Searching the parents also finds a ball whose collider sits on a child object.
  MainBall* ball = other.gameObject().GetComponentInParent<MainBall>();
  if (!ball || ball->IsAlreadyCounted()) return;
  ball->SetAlreadyCounted();
  if (_onHitBallNotCounted) _onHitBallNotCounted();
}

}  // namespace mischief::bubbleballs
