/*
 * Builds a street from two equal stretches that a BackgroundMover scrolls. BuildStreet creates the
 * mover first, because its offset sets the length of each stretch, then has StreetPart lay the
 * ground strips, road dashes, houses and greenery, and finally registers both stretches as the
 * mover's parts. Everything in a stretch is a child of its root, so moving that root carries it
 * all along.
 */
#include "game/minigames/buttslap/ButtSlapStreet.h"

#include <array>
#include <cmath>
#include <string>

#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"

namespace mischief::buttslap {

namespace {
using eng::Vec3;

constexpr float HOUSE_SPACING = 8.0f;
constexpr float HOUSE_FRONT_Z = -5.8f;
constexpr float FAR_HOUSE_FRONT_Z = 12.2f;

// A house whose front (door and windows) faces the street; `across` puts it on the far side of
// the road, facing back.
void House(eng::Transform& part, int i, float x, bool across) {
  static constexpr std::array<eng::Color, 4> WALLS{Palette::WALL_CREAM, Palette::WALL_MINT,
                                                   Palette::WALL_PEACH, Palette::WALL_BLUE};
  static constexpr std::array<eng::Color, 3> ROOFS{Palette::CLOTH_RED, Palette::CLOTH_TEAL,
                                                   Palette::CLOTH_ORANGE};
  // House numbers run negative on one side of the centre; the absolute value keeps the colour
  // indices in range and makes houses i and -i alike.
  const int k = std::abs(i);
  const float width = 5.0f + static_cast<float>(k % 3) * 0.6f;
  // For k = 2 the width is 6.2 and the height 2.8 + 2 * 0.5 = 3.8.
  const float height = 2.8f + static_cast<float>((k * 7) % 3) * 0.5f;
  const float depth = 3.0f;
  eng::GameObject& house = eng::GameObject::Create("House" + std::to_string(i), &part);
  // The constants give the front face, so the centre goes half a depth behind it: z = 13.7 across
  // the road, -7.3 on the near side.
  if (across) {
    house.transform().SetLocalPosition(Vec3(x, 0, FAR_HOUSE_FRONT_Z + depth / 2));
    house.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  } else {
    house.transform().SetLocalPosition(Vec3(x, 0, HOUSE_FRONT_Z - depth / 2));
  }
  eng::Transform& h = house.transform();
  AddPart(h, "Walls", Shapes::Box(Vec3(width, height, depth)), WALLS[k % WALLS.size()],
          {Vec3(0, height / 2, 0)});
  // A box turned 45 degrees and half sunk into the walls reads as a gable roof.
  const float side = depth * 0.74f;
  // The side is 2.22, so the turned square is about 3.14 across its diagonal: the eaves stand out
  // some 0.07 past the walls and the ridge rises about 1.57 above them.
  AddPart(h, "Roof", Shapes::Box(Vec3(width + 0.3f, side, side)),
          Palette::Shade(ROOFS[k % ROOFS.size()], 0.85f), {Vec3(0, height, 0), Vec3(45, 0, 0)});
  AddPart(h, "Door", Shapes::Box(Vec3(0.8f, 1.5f, 0.1f)), Palette::WOOD_DARK,
          {Vec3(-width * 0.2f, 0.75f, depth / 2)});
  for (float wx : {width * 0.12f, width * 0.34f})
    AddPart(h, "Window", Shapes::Box(Vec3(0.8f, 0.8f, 0.1f)), Palette::SKY_DEEP,
            {Vec3(wx, height * 0.55f, depth / 2)});
}

void StreetPart(eng::Transform& parent, const std::string& name, float x, float length) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(Vec3(x, 0, 0));
  eng::Transform& part = go.transform();
  const float half = length / 2;
  // The strips meet edge to edge in z: pavement to 1.6, curb to 1.8, road to 9.8, far pavement to
  // 12.2. Changing one width means shifting its neighbours.
  AddPart(part, "Pavement", Shapes::Box(Vec3(length, 0.1f, 3.2f)),
          Palette::Shade(Palette::FLOOR_TILE, 0.55f), {Vec3(0, -0.05f, 0)});
  AddPart(part, "Curb", Shapes::Box(Vec3(length, 0.16f, 0.2f)), Palette::METAL,
          {Vec3(0, 0.0f, 1.7f)});
  AddPart(part, "Road", Shapes::Box(Vec3(length, 0.1f, 8.0f)), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -0.08f, 5.8f)});
  AddPart(part, "Verge", Shapes::Box(Vec3(length, 0.1f, 4.4f)), Palette::GRASS,
          {Vec3(0, -0.06f, -3.8f)});
  // Runs under the verge between z = -6 and -4, with its top 0.04 lower so the verge covers it.
  AddPart(part, "Yards", Shapes::Box(Vec3(length, 0.1f, 30.0f)), Palette::GRASS_DARK,
          {Vec3(0, -0.1f, -19.0f)});
  AddPart(part, "FarPavement", Shapes::Box(Vec3(length, 0.1f, 2.4f)),
          Palette::Shade(Palette::FLOOR_TILE, 0.55f), {Vec3(0, -0.05f, 11.0f)});
  AddPart(part, "FarYards", Shapes::Box(Vec3(length, 0.1f, 20.0f)), Palette::GRASS,
          {Vec3(0, -0.1f, 22.2f)});
  // The 6 m rhythm carries on across the join only if length is a multiple of 6: with 24 the
  // dashes sit at -10, -4, 2 and 8, and the next stretch starts at 14.
  for (float dx = -half + 2.0f; dx < half; dx += 6.0f)
    AddPart(part, "Dash", Shapes::Box(Vec3(2.4f, 0.02f, 0.22f)), Palette::CLOTH_WHITE,
            {Vec3(dx, -0.02f, 5.8f)});
  // Rounds down: a length of 40 gives 2, so near houses stand at x = -16 to 16.
  const int houses = static_cast<int>(half / HOUSE_SPACING);
  for (int i = -houses; i <= houses; ++i) {
    const float hx = static_cast<float>(i) * HOUSE_SPACING;
    House(part, i, hx, false);
    // Half a spacing along, so far houses face the near gaps; i + 1 varies their size and colours
    // from the house opposite.
    House(part, i + 1, hx + HOUSE_SPACING / 2, true);
    // Every other gap between the houses gets a tree, the others a hedge; set back level with
    // the houses so that nothing stands between the pavement and a view from the verge.
    eng::Transform* between = nullptr;
    // Comparing with 0 also works for negative i, where an odd i leaves -1.
    if (i % 2 == 0)
      between = &Props::Tree(&part, 3.2f).transform();
    else
      between = &Props::Bush(&part, 1.0f).transform();
    between->SetLocalPosition(Vec3(hx + HOUSE_SPACING / 2, 0, HOUSE_FRONT_Z - 1.0f));
  }
}
}  // namespace

BackgroundMover& BuildStreet(eng::Transform& parent, float scrollSpeed) {
  eng::GameObject& street = eng::GameObject::Create("Street", &parent);
  auto& mover = street.AddComponent<BackgroundMover>();
  mover.speed = scrollSpeed;
  StreetPart(street.transform(), "StreetA", 0.0f, mover.offset);
  StreetPart(street.transform(), "StreetB", mover.offset, mover.offset);
  // Must follow both StreetPart calls. Every direct child of the street becomes a scrolling part,
  // so fixed scenery belongs elsewhere.
  for (eng::Transform* child : street.transform().children()) mover.parts.emplace_back(child);
  return mover;
}

}  // namespace mischief::buttslap
