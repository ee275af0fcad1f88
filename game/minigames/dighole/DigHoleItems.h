#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"

namespace mischief::dighole {

// The prank items a dig-hole stage can offer, as templates in the resources store. Each copy
// is a small model with a collider on its root and a SelectableElement carrying its picture.
namespace DigHoleItems {
inline constexpr const char* WATER_BALLOON = "DigHole/Items/WaterBalloon";
inline constexpr const char* WHOOPEE_CUSHION = "DigHole/Items/WhoopeeCushion";
inline constexpr const char* FROG = "DigHole/Items/Frog";
inline constexpr const char* FIRECRACKER = "DigHole/Items/Firecracker";

// Registers the item templates (idempotent).
void Register();
// Every item path, in the default bar order (the last one is the paid one).
std::vector<std::string> AllPaths();
// The templates of the default bar.
std::vector<eng::Template> Defaults();
// The picture shown on an item's button (drawn once, 128 x 128).
std::shared_ptr<eng::Texture> Thumbnail(const std::string& path);
}  // namespace DigHoleItems

}  // namespace mischief::dighole
