#pragma once
#include <string>
#include <vector>

namespace mischief::match3d {

// The objects a match-3D stage piles up: a dozen code-built props (fruit, sweets, toys), each a
// template of the resources store under "Match3D/Objects/<Name>" with a rigid body, a collider
// on its root, a Draggable and a Match3DObject named after it. Each fits in a 0.6 cube.
namespace Match3DProps {
inline constexpr const char* PREFIX = "Match3D/Objects/";
// Registers every prop's template (idempotent).
void Register();
// The props' names: Apple, Orange, Banana, Donut, Cupcake, Dice, Duck, Carrot, Cheese, Ball,
// Mushroom, Gift.
const std::vector<std::string>& Names();
std::string PathOf(const std::string& name);
bool IsProp(const std::string& path);
}  // namespace Match3DProps

}  // namespace mischief::match3d
