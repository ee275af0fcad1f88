#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/core/ColorThemeSetter.h"

namespace mischief {

// The shared materials the level colour theme recolours, and the game's themes. Scenery that
// follows the level draws with them (the escape room: its outside ground is the background, its
// exit mat the door and the exit arrow the door line); they start in the first theme's colours,
// so a scene without a theme setter looks as at level 1.
namespace ThemeMaterials {
std::shared_ptr<eng::Material> Background();
std::shared_ptr<eng::Material> Door();  // glows
std::shared_ptr<eng::Material> DoorKnob();
std::shared_ptr<eng::Material> DoorLine();
// Four themes, two levels each.
const std::vector<StageColorSet>& Themes();
// A ColorThemeSetter over these materials and themes on a new child of `parent`: it recolours
// them for the stored level when it starts.
ColorThemeSetter& AddSetter(eng::GameObject& parent);
}  // namespace ThemeMaterials

}  // namespace mischief
