/*
 * Builds the road items from simple shapes, with a table for names and colours and a switch for
 * the geometry. Both are picked by the same kind number, and the finished object carries a
 * HarassmentItem that knows its stain colour.
 */
#include "game/minigames/harassmentrun/HarassmentItems.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::harassmentrun {
namespace {
using eng::Color;
using eng::Vec3;
struct ItemLook {
  const char* name;
  Color body, stain;
};
// Row order must match the switch in BuildItem: row 2 is the mud pie and so is case 2. A new kind
// needs a row, a case and a higher ITEM_KIND_COUNT.
const std::array<ItemLook, ITEM_KIND_COUNT> LOOKS = {{
    {"Tomato", Color(0.9f, 0.15f, 0.12f, 1), Color(0.85f, 0.1f, 0.08f, 1)},
    {"Egg", Color(0.98f, 0.96f, 0.9f, 1), Color(1.0f, 0.8f, 0.1f, 1)},
    {"MudPie", Color(0.45f, 0.28f, 0.14f, 1), Color(0.4f, 0.25f, 0.12f, 1)},
    {"Slime", Color(0.45f, 0.9f, 0.25f, 1), Color(0.4f, 0.85f, 0.2f, 1)},
    {"CreamPie", Color(0.95f, 0.85f, 0.65f, 1), Color(1.0f, 1.0f, 0.96f, 1)},
}};
}  // namespace

HarassmentItem& BuildItem(eng::Transform* parent, int kind) {
  // Kinds past the end wrap, here and in the switch alike, so 7 gives kind 2. Pass zero or more; a
  // negative kind would not wrap the same way in both.
  const ItemLook& look = LOOKS[static_cast<size_t>(kind) % LOOKS.size()];
  eng::GameObject& go = eng::GameObject::Create(look.name, parent);
  eng::Transform& t = go.transform();
  switch (kind % ITEM_KIND_COUNT) {
    case 0:
      // Bodies are raised so that the item's origin is at its foot: radius 0.2, centre at 0.2.
      AddPart(t, "Body", Shapes::Sphere(0.2f), look.body, {Vec3(0, 0.2f, 0)});
      AddPart(t, "Leaf", Shapes::Cylinder(0.08f, 0.04f), Palette::LEAF, {Vec3(0, 0.4f, 0)});
      break;
    case 1:
      AddPart(t, "Shell", Shapes::Sphere(0.16f), look.body,
              {Vec3(0, 0.2f, 0), Vec3(0), Vec3(1.0f, 1.3f, 1.0f)});
      break;
    case 2:
      AddPart(t, "Pie", Shapes::Cylinder(0.28f, 0.14f), look.body, {Vec3(0, 0.07f, 0)});
      AddPart(t, "Top", Shapes::Sphere(0.22f), look.stain,
              {Vec3(0, 0.14f, 0), Vec3(0), Vec3(1.0f, 0.4f, 1.0f)});
      break;
    case 3:
      AddPart(t, "Blob", Shapes::Sphere(0.25f), look.body,
              {Vec3(0, 0.12f, 0), Vec3(0), Vec3(1.2f, 0.55f, 1.2f)});
      break;
    default:
      AddPart(t, "Tin", Shapes::Cylinder(0.3f, 0.08f), Palette::CLOTH_WHITE, {Vec3(0, 0.04f, 0)});
      AddPart(t, "Cream", Shapes::Sphere(0.27f), look.stain,
              {Vec3(0, 0.1f, 0), Vec3(0), Vec3(1.0f, 0.45f, 1.0f)});
      break;
  }
  auto& item = go.AddComponent<HarassmentItem>();
  item.dirt = look.stain;
  return item;
}

}  // namespace mischief::harassmentrun
