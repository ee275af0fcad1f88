#pragma once
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "game/minigames/treasurehunt/TreasureItem.h"

namespace mischief::treasurehunt {

// The things characters hide, each a small model with a collider, on `layer` (the glass's), and
// its picture for the bar.
enum class Treasure { Wallet, Phone, Keys, Watch, Candy, Duck };

// A treasure under `joint` at a pose of the joint's space.
TreasureItem& HideTreasure(Treasure kind, eng::Transform& joint, const eng::Vec3& at,
                           const eng::Vec3& euler, int layer);
std::string TreasureName(Treasure kind);

}  // namespace mischief::treasurehunt
