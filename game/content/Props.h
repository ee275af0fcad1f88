#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "game/content/Palette.h"

namespace mischief {

// Shared scenery many pranks use: simple, flat-coloured, built from procedural meshes. Each
// stands on the ground (y = 0) at its root's origin, faces +z (towards a camera placed in
// front of the scene at +z looking back), and is built under `parent` (null: the scene root).
// Named children mark the spots games use, documented per prop.
namespace Props {
// Top at `height`; child "Top" is the top surface's centre (put things there).
eng::GameObject& Table(eng::Transform* parent = nullptr, float width = 1.4f, float depth = 0.8f,
                       float height = 0.75f, const eng::Color& wood = Palette::WOOD);
// A table with a drawer block under its right half; "Top" as for Table.
eng::GameObject& Desk(eng::Transform* parent = nullptr,
                      const eng::Color& wood = Palette::WOOD_LIGHT);
// Seat at SEAT_HEIGHT, back towards -z; child "Seat" is the seat's centre (a seated
// character's root goes there, lowered to the floor, facing +z).
inline constexpr float SEAT_HEIGHT = 0.42f;
eng::GameObject& Chair(eng::Transform* parent = nullptr, const eng::Color& wood = Palette::WOOD);
// A door in its frame, 1 x 2.1; child "Hinge" (on the left edge) turns the leaf about y.
eng::GameObject& Door(eng::Transform* parent = nullptr, const eng::Color& leaf = Palette::WOOD);
// A room shell: floor, back wall and two side walls, open towards +z (the camera).
eng::GameObject& Room(eng::Transform* parent = nullptr, float width = 6.0f, float depth = 5.0f,
                      float height = 3.0f, const eng::Color& walls = Palette::WALL_CREAM,
                      const eng::Color& floor = Palette::FLOOR_WOOD);
eng::GameObject& Tree(eng::Transform* parent = nullptr, float height = 3.0f);
eng::GameObject& Bush(eng::Transform* parent = nullptr, float size = 0.8f);
// A floor lamp with a glowing bulb under its shade.
eng::GameObject& Lamp(eng::Transform* parent = nullptr);
// A mug; child "Liquid" is its contents' surface (a disc to tint or hide).
eng::GameObject& Cup(eng::Transform* parent = nullptr, const eng::Color& colour = Palette::CERAMIC);
// A phone lying flat, screen up; child "Screen" is the screen (tint its own material).
eng::GameObject& Phone(eng::Transform* parent = nullptr,
                       const eng::Color& body = Palette::CLOTH_CHARCOAL);
}  // namespace Props

}  // namespace mischief
