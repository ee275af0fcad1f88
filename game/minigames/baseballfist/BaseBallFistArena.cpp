/*
 * Builds the fixed set of the duel out of primitive meshes, all parented under one "Arena" object
 * so that the set moves and is copied with the stage. Sizes are full extents and positions are
 * centres, and the floor is placed so that its top lies at y = 0, the height the duellists stand
 * on. Nothing is kept after the call: the hierarchy under the parent is the result.
 */
#include "game/minigames/baseballfist/BaseBallFistArena.h"

#include "engine/scene/GameObject.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::baseballfist {

using eng::Vec3;

void BuildArena(eng::Transform& parent, float spotX) {
  eng::GameObject& arena = eng::GameObject::Create("Arena", &parent);
  eng::Transform& a = arena.transform();
  AddPart(a, "Floor", Shapes::Box(Vec3(12, 0.2f, 8)), Palette::FLOOR_WOOD, {Vec3(0, -0.1f, 1.0f)});
  AddPart(a, "FrontEdge", Shapes::Box(Vec3(12, 0.22f, 0.2f)), Palette::WOOD_DARK,
          {Vec3(0, -0.1f, -3.0f)});
  AddPart(a, "Below", Shapes::Box(Vec3(40, 0.1f, 30)), Palette::Shade(Palette::CLOTH_PURPLE, 0.4f),
          {Vec3(0, -0.9f, -12.0f)});
  // The curtain: tall stripes in two colours, a pelmet over them.
  for (int i = -10; i <= 10; ++i) {
    // Neighbouring stripes alternate in colour and in depth, and their 0.6 spacing equals their
    // width, so the 21 of them close without gaps.
    const eng::Color c = i % 2 == 0 ? Palette::CLOTH_RED : Palette::Shade(Palette::CLOTH_RED, 0.8f);
    AddPart(a, "Curtain", Shapes::Box(Vec3(0.6f, 5.0f, 0.2f)), c,
            {Vec3(0.6f * static_cast<float>(i), 2.5f, 3.0f + 0.08f * static_cast<float>(i % 2))});
  }
  AddPart(a, "Pelmet", Shapes::Box(Vec3(13, 0.6f, 0.4f)), Palette::COIN_GOLD,
          {Vec3(0, 4.4f, 2.8f)});
  // Seven lamps, from x = -4.5 to 4.5; the bound lies a little past 4.5 so that rounding cannot
  // drop the last.
  for (float x = -4.5f; x <= 4.6f; x += 1.5f)
    AddPart(a, "Lamp", Shapes::Sphere(0.14f, 10, 8), ContentMaterials::Glowing(Palette::LIGHT_GLOW),
            {Vec3(x, 4.05f, 2.6f)});
  // Each duellist's spot, the player's blue, the rival's red.
  AddPart(a, "PlayerSpot", Shapes::Cylinder(0.55f, 0.02f, 28), Palette::CLOTH_BLUE,
          {Vec3(-spotX, 0.01f, 0)});
  AddPart(a, "RivalSpot", Shapes::Cylinder(0.55f, 0.02f, 28), Palette::CLOTH_RED,
          {Vec3(spotX, 0.01f, 0)});
}

}  // namespace mischief::baseballfist
