/*
 * Builds three backdrops from primitive parts and registers their builders under STAGE_PATHS. A
 * builder gets its root from Ground, hangs parts and props on that transform and returns the
 * root's object, so positions are relative to the root, with the victims' walk at z = 5.4.
 * ThrowStageManager loads one by the path in the stage's data and puts the copy under the stage.
 * The flight preview depends on the tagged slab that Ground makes.
 */
#include "game/minigames/throw/ThrowSceneries.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/minigames/throw/ThrowDataSet.h"

namespace mischief::throwprank {

namespace {
using eng::Color;
using eng::Vec3;

constexpr float GROUND_SIZE = 80.0f;
constexpr float GROUND_DEPTH = 1.0f;

// Sets the rotation outright, so a turn the prop already had is replaced.
void Place(eng::GameObject& go, Vec3 at, float yaw = 0.0f) {
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
}

// The root and its ground: a slab whose top is y = 0, tagged and solid.
eng::Transform& Ground(const std::string& name, const Color& colour) {
  eng::GameObject& root = eng::GameObject::Create(name);
  eng::GameObject& ground = eng::GameObject::Create("Ground", &root.transform());
  // ThrowTrail's preview ends the arc and places the landing mark where it meets this tag. It
  // reads the tag from the object that was hit, so tag and collider have to stay on the same
  // object.
  ground.tag = "Ground";
  // With a depth of 1 the centre lies at y = -0.5, which brings the top to 0. The shift of 10
  // makes the slab run from z = -30 to 50.
  ground.transform().SetLocalPosition(Vec3(0, -GROUND_DEPTH * 0.5f, 10.0f));
  AddPart(ground.transform(), "Surface", Shapes::Box(Vec3(GROUND_SIZE, GROUND_DEPTH, GROUND_SIZE)),
          colour);
  ground.AddComponent<eng::BoxCollider>().SetSize(Vec3(GROUND_SIZE, GROUND_DEPTH, GROUND_SIZE));
  return root.transform();
}

eng::GameObject& Garden() {
  eng::Transform& r = Ground("Garden", Palette::GRASS);
  // A stone path from the thrower toward the victims' walk, a lawn edge along it.
  for (int i = 0; i < 6; ++i)
    AddPart(r, "Stone", Shapes::Cylinder(0.28f, 0.04f, 14), Palette::Shade(Palette::SAND, 0.8f),
            {Vec3(0.15f * static_cast<float>(i % 2) - 0.6f, 0.0f, 1.0f + 0.75f * i)});
  // A wooden fence behind the walk, trees and bushes beyond it, a house far off.
  for (int i = -8; i <= 8; ++i)
    AddPart(r, "Picket", Shapes::Box(Vec3(0.12f, 1.0f, 0.05f)), Palette::CLOTH_WHITE,
            {Vec3(0.45f * static_cast<float>(i), 0.5f, 7.6f)});
  // The rails sit 0.04 nearer the thrower than the pickets, so they show in front of them.
  for (float y : {0.35f, 0.8f})
    AddPart(r, "Rail", Shapes::Box(Vec3(7.8f, 0.08f, 0.04f)), Palette::CLOTH_WHITE,
            {Vec3(0, y, 7.56f)});
  const float treeX[] = {-5.5f, -2.6f, 2.8f, 5.8f};
  for (int i = 0; i < 4; ++i)
    Place(Props::Tree(&r, 3.2f + 0.5f * static_cast<float>(i % 2)),
          Vec3(treeX[i], 0, 9.5f + static_cast<float>(i % 2)));
  for (float x : {-4.6f, -1.0f, 1.4f, 4.2f}) Place(Props::Bush(&r, 0.9f), Vec3(x, 0, 8.3f));
  AddPart(r, "House", Shapes::Box(Vec3(6.0f, 3.2f, 4.0f)), Palette::WALL_CREAM,
          {Vec3(0, 1.6f, 14.0f)});
  AddPart(r, "Roof", Shapes::Cone(4.6f, 2.0f, 4), Palette::CLOTH_RED,
          {Vec3(0, 4.2f, 14.0f), Vec3(0, 45, 0), Vec3(1.0f, 1.0f, 0.75f)});
  for (float x : {-4.0f, 4.5f}) Place(Props::Bush(&r, 1.1f), Vec3(x, 0, 2.5f));
  return r.gameObject();
}

eng::GameObject& Beach() {
  eng::Transform& r = Ground("Beach", Palette::SAND);
  // The sea beyond the walk, a towel and a parasol by it, a palm to each side.
  AddPart(r, "Sea", Shapes::Box(Vec3(GROUND_SIZE, 0.1f, 30.0f)), Color(0.22f, 0.62f, 0.86f, 1.0f),
          {Vec3(0, -0.02f, 24.0f)});
  // The sea's top is at y = 0.03 and the surf's at 0.035; the small step keeps them from sharing a
  // plane where the strip covers the sea's near edge at z = 9.
  AddPart(r, "Surf", Shapes::Box(Vec3(GROUND_SIZE, 0.1f, 0.5f)), Palette::CLOTH_WHITE,
          {Vec3(0, -0.015f, 9.1f)});
  AddPart(r, "Towel", Shapes::Box(Vec3(0.9f, 0.02f, 1.8f)), Palette::CLOTH_PINK,
          {Vec3(2.6f, 0.01f, 7.0f), Vec3(0, 20, 0)});
  eng::GameObject& parasol = eng::GameObject::Create("Parasol", &r);
  Place(parasol, Vec3(3.4f, 0, 7.4f));
  AddPart(parasol.transform(), "Pole", Shapes::Cylinder(0.04f, 2.2f), Palette::CLOTH_WHITE,
          {Vec3(0, 1.1f, 0)});
  AddPart(parasol.transform(), "Canopy", Shapes::Cone(1.2f, 0.5f, 12), Palette::CLOTH_ORANGE,
          {Vec3(0, 2.2f, 0)});
  for (float x : {-5.0f, 5.6f}) {
    eng::GameObject& palm = eng::GameObject::Create("Palm", &r);
    Place(palm, Vec3(x, 0, 6.5f));
    // The sign leans each palm inward: at x = -5 the turn of -6 degrees moves the top about 0.19
    // toward +x.
    AddPart(palm.transform(), "Trunk", Shapes::Cylinder(0.16f, 3.6f), Palette::TRUNK,
            {Vec3(0, 1.8f, 0), Vec3(0, 0, x < 0 ? -6.0f : 6.0f)});
    for (int i = 0; i < 5; ++i)
      AddPart(palm.transform(), "Frond", Shapes::Box(Vec3(1.8f, 0.05f, 0.4f)), Palette::LEAF,
              {Vec3(0, 3.6f, 0), Vec3(0, 72.0f * i, -25.0f), Vec3(1)});
  }
  AddPart(r, "Ball", Shapes::Sphere(0.2f), Palette::CLOTH_YELLOW, {Vec3(-2.2f, 0.2f, 6.8f)});
  return r.gameObject();
}

eng::GameObject& Street() {
  eng::Transform& r = Ground("Street", Color(0.36f, 0.37f, 0.40f, 1.0f));
  // The thrower behind a parked car's line; the victims walk the far pavement before shops.
  AddPart(r, "Pavement", Shapes::Box(Vec3(GROUND_SIZE, 0.1f, 3.0f)),
          Color(0.78f, 0.62f, 0.52f, 1.0f), {Vec3(0, -0.045f, 5.6f)});
  for (int i = -6; i <= 6; ++i)
    AddPart(r, "Stripe", Shapes::Box(Vec3(0.9f, 0.01f, 0.14f)), Palette::CLOTH_WHITE,
            {Vec3(2.0f * static_cast<float>(i), 0.005f, 2.4f)});
  const Color shops[] = {Palette::WALL_PEACH, Palette::WALL_BLUE, Palette::WALL_MINT,
                         Palette::WALL_CREAM};
  for (int i = 0; i < 4; ++i) {
    const float x = -6.0f + 4.0f * static_cast<float>(i);
    AddPart(r, "Shop", Shapes::Box(Vec3(3.9f, 3.6f, 2.0f)), shops[i], {Vec3(x, 1.8f, 8.2f)});
    // The shop front is at z = 7.2 (8.2 minus half of 2.0); the pane reaches out to 7.155, or the
    // wall would hide it.
    AddPart(r, "Window", Shapes::Box(Vec3(2.2f, 1.2f, 0.05f)), Color(0.55f, 0.78f, 0.92f, 1.0f),
            {Vec3(x, 1.3f, 7.18f)});
    AddPart(r, "Awning", Shapes::Box(Vec3(3.0f, 0.08f, 0.8f)),
            i % 2 ? Palette::CLOTH_RED : Palette::CLOTH_GREEN,
            {Vec3(x, 2.4f, 6.9f), Vec3(-12, 0, 0)});
  }
  for (float x : {-4.0f, 4.0f}) Place(Props::Lamp(&r), Vec3(x, 0, 6.6f));
  for (float x : {-7.0f, 7.0f}) Place(Props::Tree(&r, 3.4f), Vec3(x, 0, 5.0f));
  return r.gameObject();
}
}  // namespace

void RegisterSceneries() {
  // Paired with STAGE_PATHS by index, so both lists must keep the same order and length. A path
  // that is already registered keeps its builder.
  eng::GameObject& (*const builders[])() = {&Garden, &Beach, &Street};
  for (size_t i = 0; i < std::size(STAGE_PATHS); ++i)
    if (!eng::Resources::Has(STAGE_PATHS[i])) eng::Resources::Register(STAGE_PATHS[i], builders[i]);
}

}  // namespace mischief::throwprank
