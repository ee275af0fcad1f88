/*
 * Assembles the static scenery under one "Park" object, so the whole set moves with the caller's
 * transform. BuildPark lays the ground, then adds furniture, plants and clouds. Benches and clouds
 * are put together here from plain shapes, while lamps, trees and bushes come from Props and are
 * only placed. Positions and sizes are fixed or follow from a loop index; no random numbers are
 * drawn here.
 */
#include "game/minigames/buttjutsu/ButtJutsuPark.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"

namespace mischief::buttjutsu {

namespace {
using eng::Vec3;

// Replaces the local position and the whole local rotation, so pitch and roll end at zero.
void Place(eng::GameObject& go, Vec3 at, float yaw = 0.0f) {
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
}

// The back sits at local z = 0.2, so without a yaw the seat faces -z, toward the path.
void Bench(eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create("Bench", &parent);
  Place(go, at);
  eng::Transform& b = go.transform();
  for (float z : {-0.12f, 0.0f, 0.12f})
    AddPart(b, "Slat", Shapes::Box(Vec3(1.6f, 0.05f, 0.1f)), Palette::WOOD, {Vec3(0, 0.45f, z)});
  for (float y : {0.62f, 0.78f})
    AddPart(b, "Back", Shapes::Box(Vec3(1.6f, 0.1f, 0.05f)), Palette::WOOD, {Vec3(0, y, 0.2f)});
  // Legs end at y = 0.445 and posts start at 0.425, so the two overlap and leave no gap.
  for (float x : {-0.7f, 0.7f}) {
    AddPart(b, "Leg", Shapes::Box(Vec3(0.06f, 0.45f, 0.36f)), Palette::CLOTH_CHARCOAL,
            {Vec3(x, 0.22f, 0.02f)});
    AddPart(b, "Post", Shapes::Box(Vec3(0.06f, 0.45f, 0.05f)), Palette::CLOTH_CHARCOAL,
            {Vec3(x, 0.65f, 0.2f)});
  }
}

void Cloud(eng::Transform& parent, int i, Vec3 at, float size) {
  eng::GameObject& go = eng::GameObject::Create("Cloud" + std::to_string(i), &parent);
  Place(go, at);
  eng::Transform& c = go.transform();
  AddPart(c, "Puff", Shapes::Sphere(size, 14, 9), Palette::CLOTH_WHITE,
          {Vec3(0), Vec3(0), Vec3(1.4f, 0.8f, 1.0f)});
  // The x and y offsets scale with size, so big and small clouds keep their outline: size 1.1 puts
  // this puff at x = 0.99.
  AddPart(c, "Puff", Shapes::Sphere(size * 0.7f, 12, 8), Palette::CLOTH_WHITE,
          {Vec3(size * 0.9f, -size * 0.15f, 0)});
  AddPart(c, "Puff", Shapes::Sphere(size * 0.75f, 12, 8), Palette::CLOTH_WHITE,
          {Vec3(-size * 0.95f, -size * 0.1f, 0.1f)});
}
}  // namespace

void BuildPark(eng::Transform& parent) {
  eng::GameObject& park = eng::GameObject::Create("Park", &parent);
  eng::Transform& p = park.transform();
  // Boxes are centred on their position, so the tops lie at -0.01 (lawn), 0.02 (path) and 0.04
  // (edges). Keep them apart: overlapping faces at one height would flicker.
  AddPart(p, "Lawn", Shapes::Box(Vec3(90, 0.1f, 90)), Palette::GRASS, {Vec3(10, -0.06f, 20)});
  AddPart(p, "Path", Shapes::Box(Vec3(60, 0.1f, 1.8f)), Palette::SAND, {Vec3(0, -0.03f, 0)});
  for (float z : {-0.95f, 0.95f})
    AddPart(p, "Edge", Shapes::Box(Vec3(60, 0.08f, 0.12f)), Palette::Shade(Palette::SAND, 0.8f),
            {Vec3(0, 0, z)});
  // The coin the victim bends over for, on the path in front of her.
  AddPart(p, "Coin", Shapes::Cylinder(0.06f, 0.015f, 16), Palette::COIN_GOLD,
          {Vec3(0.42f, 0.01f, 0.05f)});

  // Behind the path (toward +z): a bench between lamps, trees and bushes, a hedge far off.
  Bench(p, Vec3(-1.6f, 0, 2.0f));
  for (float x : {-4.8f, 2.0f}) Place(Props::Lamp(&p), Vec3(x, 0, 1.7f));
  const float treeX[] = {-6.0f, -2.9f, 1.8f, 4.6f, 8.0f, 12.0f};
  // The count must match treeX. For i = 5 the size is 4.2 and z is 5.0.
  for (int i = 0; i < 6; ++i)
    Place(Props::Tree(&p, 3.4f + 0.4f * static_cast<float>(i % 3)),
          Vec3(treeX[i], 0, 4.2f + 0.8f * static_cast<float>(i % 2)));
  const float bushX[] = {-4.4f, -0.3f, 3.2f, 6.2f};
  for (float x : bushX) Place(Props::Bush(&p, 0.9f), Vec3(x, 0, 2.9f));
  AddPart(p, "Hedge", Shapes::RoundedBox(Vec3(60, 1.4f, 1.2f), 0.4f), Palette::LEAF_DARK,
          {Vec3(0, 0.7f, 9.0f)});
  // In front of the path (toward -z), seen by the flight and win views.
  for (float x : {-8.0f, 3.4f, 7.5f}) Place(Props::Tree(&p, 3.6f), Vec3(x, 0, -5.5f));
  Place(Props::Bush(&p, 1.0f), Vec3(4.2f, 0, -2.6f));

  // Clouds up along the flight, so the sky shows how far and high she goes.
  const Vec3 clouds[] = {{7, 9, 7}, {10, 12, 6}, {-3, 9, 8}, {16, 20, 4}, {22, 30, 8}, {6, 16, 12}};
  // Sizes cycle through 1.1, 1.4 and 1.7; the count must match the clouds array.
  for (int i = 0; i < 6; ++i) Cloud(p, i, clouds[i], 1.1f + 0.3f * static_cast<float>(i % 3));
}

}  // namespace mischief::buttjutsu
