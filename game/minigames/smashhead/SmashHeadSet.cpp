/*
 * Builds the scenery of the prank from boxes, with bushes and trees from the shared props.
 * Everything hangs under one "Frontage" object, so the set moves as a whole with its parent.
 * Positions are box centres, and the pavement's top is the zero height that the victims walk on.
 * The other layers are set at slightly different heights, which keeps their overlapping faces from
 * flickering.
 */
#include "game/minigames/smashhead/SmashHeadSet.h"

#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"

namespace mischief::smashhead::SmashHeadSet {

namespace {
using eng::Vec3;

void Place(eng::GameObject& go, Vec3 at) {
  go.transform().SetLocalPosition(at);
}
}  // namespace

void Build(eng::Transform& parent) {
  eng::GameObject& set = eng::GameObject::Create("Frontage", &parent);
  eng::Transform& s = set.transform();
  const eng::Color pavement = Palette::Shade(Palette::FLOOR_TILE, 0.8f);
  AddPart(s, "Pavement", Shapes::Box(Vec3(40, 0.1f, 1.45f)), pavement, {Vec3(0, -0.05f, -0.17f)});
  // Joints are 1.2 apart, from -19.5 to 18.9. Each is centred on the pavement's surface, so half
  // its 0.005 thickness shows.
  for (float x = -19.5f; x < 20.0f; x += 1.2f)
    AddPart(s, "Joint", Shapes::Box(Vec3(0.03f, 0.005f, 1.45f)), Palette::Shade(pavement, 0.85f),
            {Vec3(x, 0.0f, -0.17f)});
  AddPart(s, "Curb", Shapes::Box(Vec3(40, 0.14f, 0.18f)), Palette::METAL, {Vec3(0, 0, -0.95f)});
  AddPart(s, "Road", Shapes::Box(Vec3(40, 0.1f, 9.0f)), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -0.1f, -5.5f)});
  // Dashes 2 long at a spacing of 4 leave gaps as long as themselves. Their undersides rest on the
  // road's top at -0.05.
  for (float x = -18.0f; x < 20.0f; x += 4.0f)
    AddPart(s, "Dash", Shapes::Box(Vec3(2.0f, 0.02f, 0.2f)), Palette::CLOTH_WHITE,
            {Vec3(x, -0.04f, -5.0f)});
  AddPart(s, "Ground", Shapes::Box(Vec3(80, 0.1f, 80)), Palette::GRASS_DARK,
          {Vec3(0, -0.2f, 10.0f)});

  // The garden wall, with a gap in front of the porch.
  const eng::Color brick = Palette::Shade(Palette::CLOTH_ORANGE, 0.75f);
  // Each wall is 10 long and centred 5.6 out, so it starts 0.6 from the middle. The posts below
  // stand on those ends and narrow the opening to 0.9.
  for (float x : {-5.6f, 5.6f})
    AddPart(s, "Wall", Shapes::Box(Vec3(10.0f, 0.5f, 0.22f)), brick, {Vec3(x, 0.25f, 0.68f)});
  for (float x : {-0.6f, 0.6f}) {
    AddPart(s, "WallCap", Shapes::Box(Vec3(0.3f, 0.62f, 0.3f)), Palette::Shade(brick, 0.9f),
            {Vec3(x, 0.31f, 0.68f)});
  }
  AddPart(s, "Lawn", Shapes::Box(Vec3(40, 0.1f, 1.8f)), Palette::GRASS, {Vec3(0, -0.02f, 1.65f)});
  // Half the height as the centre puts the foot at 0 and the top at PORCH_HEIGHT. In z the step
  // runs from 0.65 to 1.95, with the prankster's spot at PORCH_Z well inside.
  AddPart(s, "Porch", Shapes::Box(Vec3(2.2f, PORCH_HEIGHT, 1.3f)), Palette::Shade(pavement, 0.9f),
          {Vec3(0.3f, PORCH_HEIGHT / 2, PORCH_Z + 0.25f)});

  // The house front, door behind the porch, windows either side.
  AddPart(s, "HouseWall", Shapes::Box(Vec3(12, 4.2f, 0.3f)), Palette::WALL_CREAM,
          {Vec3(0.3f, 2.1f, 2.55f)});
  AddPart(s, "Roof", Shapes::Box(Vec3(12.6f, 0.4f, 1.2f)), Palette::CLOTH_RED,
          {Vec3(0.3f, 4.3f, 2.3f)});
  // The house wall's front face is at z = 2.4 and the door's at 2.34, so the door stands out from
  // it. Its foot is level with the porch top.
  AddPart(s, "Door", Shapes::Box(Vec3(0.95f, 1.9f, 0.08f)), Palette::WOOD,
          {Vec3(0.3f, PORCH_HEIGHT + 0.95f, 2.38f)});
  AddPart(s, "Knob", Shapes::Sphere(0.04f, 8, 6), Palette::COIN_GOLD,
          {Vec3(-0.05f, PORCH_HEIGHT + 0.95f, 2.33f)});
  for (float x : {-2.0f, 2.6f})
    for (float y : {1.6f, 3.2f})
      AddPart(s, "Window", Shapes::Box(Vec3(1.0f, 0.8f, 0.08f)), Palette::SKY_DEEP,
              {Vec3(x, y, 2.38f)});

  // Greenery either side of the porch, and trees over the road's far side.
  for (float x : {-1.7f, 2.3f}) Place(Props::Bush(&s, 0.8f), Vec3(x, 0, 1.45f));
  for (float x : {-4.5f, 5.2f}) Place(Props::Tree(&s, 3.6f), Vec3(x, 0, 1.7f));
  for (float x : {-6.0f, 0.0f, 6.0f}) Place(Props::Tree(&s, 4.0f), Vec3(x, 0, -11.0f));
}

}  // namespace mischief::smashhead::SmashHeadSet
