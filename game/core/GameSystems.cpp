#include "game/core/GameSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLayers.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/toolkit/PlayView.h"

namespace mischief {

void CreateGameSystems(eng::World& world) {
  // Every camera of the game keeps the width of the phone shape its view was framed for.
  eng::Camera::SetDefaultMinAspect(PLAY_VIEW_ASPECT);
  world.System<eng::Input>();
  world.System<eng::EventSystem>();
  world.System<eng::UiSystem>();
  world.System<eng::TweenSystem>();
  world.System<eng::AnimationSystem>();
  world.System<eng::ParticleSimulation>();
  world.System<AdNetworkStandIn>();
  GameLayers::Apply(world);
}

}  // namespace mischief
