#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"

namespace mischief::cuttheboard {

// Builds one hazard of a level under `parent`, at its place and facing.
eng::GameObject& BuildHazard(eng::Transform& parent, const CutHazard& hazard);
// The shot gunmen and cannons fire: a kinematic trigger on the hazard layer tagged "Bullet".
eng::Template BulletTemplate();

}  // namespace mischief::cuttheboard
