#include "game/core/GameSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/services/AdNetworkStandIn.h"

namespace mischief {

void CreateGameSystems(eng::World& world) {
  world.System<eng::Input>();
  world.System<eng::EventSystem>();
  world.System<eng::UiSystem>();
  world.System<eng::TweenSystem>();
  world.System<eng::AnimationSystem>();
  world.System<eng::ParticleSimulation>();
  world.System<AdNetworkStandIn>();
}

}  // namespace mischief
