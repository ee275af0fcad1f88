#pragma once
#include "engine/scene/GameObject.h"

namespace mischief {

// The town room's furniture and decorations, flat-coloured and built from procedural meshes.
// Each stands on the floor (or hangs on a wall) at its root's origin and faces +z, like the
// shared props; the room turns the ones that stand against a side wall.
namespace TownFurniture {
eng::GameObject& Rug(eng::Transform& parent);
eng::GameObject& Sofa(eng::Transform& parent);
eng::GameObject& FloorLamp(eng::Transform& parent);
eng::GameObject& Plant(eng::Transform& parent);
eng::GameObject& CoffeeTable(eng::Transform& parent);
eng::GameObject& Painting(eng::Transform& parent);
eng::GameObject& Tv(eng::Transform& parent);
eng::GameObject& Bookshelf(eng::Transform& parent);
eng::GameObject& Armchair(eng::Transform& parent);
eng::GameObject& Window(eng::Transform& parent);
eng::GameObject& Bed(eng::Transform& parent);
eng::GameObject& Clock(eng::Transform& parent);
eng::GameObject& Beanbag(eng::Transform& parent);
eng::GameObject& WallShelf(eng::Transform& parent);
eng::GameObject& PendantLamp(eng::Transform& parent);
eng::GameObject& Aquarium(eng::Transform& parent);

// Decorations that come and go with the room level.
eng::GameObject& MovingBoxes(eng::Transform& parent);
eng::GameObject& BareBulb(eng::Transform& parent);
eng::GameObject& Wallpaper(eng::Transform& parent, float width, float height);
eng::GameObject& FairyLights(eng::Transform& parent, float width);
eng::GameObject& Vase(eng::Transform& parent);
eng::GameObject& Cat(eng::Transform& parent);
}  // namespace TownFurniture

}  // namespace mischief
