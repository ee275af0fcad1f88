/*
 * Throws a hit obstacle aside: Knock sets a velocity once, and Update moves and spins the object
 * under its own gravity until it is destroyed.
 */
#include "game/minigames/runaway/RunGameObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::runaway {

void RunGameObjects::Knock() {
  if (bCol) return;
  bCol = true;
  const float side = transform().position().x > 0.0f ? 0.5f : -0.5f;
  velocity_ = eng::Vec3(side, 0.5f, 0.5f) / KNOCK_MASS;
  eng::Destroy(gameObject(), GONE_AFTER);
}

void RunGameObjects::Update() {
  if (!bCol) return;
  const float dt = world().DeltaTime();
  velocity_.y -= 9.81f * dt;
  eng::Transform& t = transform();
  eng::Vec3 p = t.position() + velocity_ * dt;
  // On the ground the sideways speed halves every frame, so the slide soon dies out.
  if (p.y < 0.0f) p.y = 0.0f, velocity_ = eng::Vec3(velocity_.x * 0.5f, 0.0f, velocity_.z * 0.5f);
  t.SetPosition(p);
  t.SetRotation(t.rotation() *
                eng::Euler(eng::Vec3(0.0f, 0.0f, -300.0f * dt * (p.x > 0 ? 1 : -1))));
}

}  // namespace mischief::runaway
