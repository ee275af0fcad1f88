/*
 * Claims the game's physics layers in table order, then switches off collisions between the listed
 * pairs in one world.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace mischief::GameLayers {

int Layer(std::string_view name) {
  return eng::Layers::Claim(name);
}

void Apply(eng::World& world) {
  for (std::string_view n : NAMES) Layer(n);
  auto& physics = world.System<eng::PhysicsWorld>();
  for (const Apart& r : APART) {
    const int a = Layer(r.a), b = Layer(r.b);
    // A pair with a name that got no layer (-1) is skipped.
    if (a >= 0 && b >= 0) physics.IgnoreLayerCollision(a, b, true);
  }
}

}  // namespace mischief::GameLayers
