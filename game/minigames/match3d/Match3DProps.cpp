/*
 * Builds twelve small objects from primitive meshes in code and offers them to the resources store
 * as templates. Each builder takes a fresh root from Root, hangs visual parts under it and ends by
 * putting one collider on that root in the same unscaled units, so the scale on the root sizes
 * look and collider together. The PROPS table ties a name to its builder, and Register, Names and
 * IsProp all read it, so a new entry there reaches all three.
 */
#include "game/minigames/match3d/Match3DProps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/minigames/match3d/Match3DObject.h"

namespace mischief::match3d {

namespace {
using eng::Color;
using eng::Transform;
using eng::Vec3;

const Color RED{0.90f, 0.18f, 0.20f, 1.0f};
const Color ORANGE{1.00f, 0.58f, 0.12f, 1.0f};
const Color YELLOW{1.00f, 0.86f, 0.25f, 1.0f};
const Color GREEN{0.35f, 0.75f, 0.30f, 1.0f};
const Color BROWN{0.50f, 0.30f, 0.16f, 1.0f};
const Color PINK{1.00f, 0.55f, 0.75f, 1.0f};
const Color DOUGH{0.92f, 0.70f, 0.42f, 1.0f};
const Color WHITE{0.97f, 0.97f, 0.95f, 1.0f};
const Color BLUE{0.27f, 0.52f, 0.95f, 1.0f};
const Color DARK{0.15f, 0.14f, 0.16f, 1.0f};
const Color CHEESE{1.00f, 0.80f, 0.30f, 1.0f};

// The props are modelled a little small and scaled up on the root (collider and all).
constexpr float SCALE = 1.4f;

// The root every prop shares: body, draggable, name; the collider is the prop's own.
eng::GameObject& Root(const char* name) {
  eng::GameObject& go = eng::GameObject::Create(name);
  // The longest colliders, 0.42 on Banana and Carrot, become 0.42 * 1.4 = 0.588 here, just inside
  // the 0.6 cube each prop must fit.
  go.transform().SetLocalScale(Vec3(SCALE));
  auto& rb = go.AddComponent<eng::Rigidbody>();
  rb.SetMass(1.0f);
  rb.SetDrag(0.2f);
  rb.SetAngularDrag(0.8f);
  auto& drag = go.AddComponent<Draggable>();
  drag.isSetPosOnAwake = false;
  // Copies of one template carry equal names, which is what lets the checker merge a pair.
  go.AddComponent<Match3DObject>().objectName = name;
  return go;
}
void Sphere(eng::GameObject& go, float r) {
  go.AddComponent<eng::SphereCollider>().SetRadius(r);
}
// Size and centre are in the root's unscaled space; a shape that is lopsided about the origin
// passes a centre to line its box up.
void Box(eng::GameObject& go, Vec3 size, Vec3 centre = Vec3(0.0f)) {
  auto& c = go.AddComponent<eng::BoxCollider>();
  c.SetSize(size);
  c.SetCenter(centre);
}

eng::GameObject& Apple() {
  eng::GameObject& go = Root("Apple");
  Transform& t = go.transform();
  AddPart(t, "Fruit", Shapes::Sphere(0.17f), RED, {Vec3(0), Vec3(0), Vec3(1.05f, 0.95f, 1.05f)});
  AddPart(t, "Stalk", Shapes::Cylinder(0.015f, 0.08f), BROWN, {Vec3(0, 0.18f, 0)});
  AddPart(t, "Leaf", Shapes::Sphere(0.05f), GREEN,
          {Vec3(0.05f, 0.19f, 0), Vec3(0, 0, -30), Vec3(1.0f, 0.3f, 0.55f)});
  Sphere(go, 0.17f);
  return go;
}

eng::GameObject& Orange() {
  eng::GameObject& go = Root("Orange");
  Transform& t = go.transform();
  AddPart(t, "Fruit", Shapes::Sphere(0.16f), ORANGE);
  AddPart(t, "Top", Shapes::Sphere(0.03f), GREEN, {Vec3(0, 0.155f, 0), Vec3(0), Vec3(1, 0.4f, 1)});
  Sphere(go, 0.16f);
  return go;
}

eng::GameObject& Banana() {
  eng::GameObject& go = Root("Banana");
  Transform& t = go.transform();
  // Five overlapping capsules form the curve. The square lifts both ends alike, to 0.012 * 4 =
  // 0.048 at i = -2 and 2, while the tilt runs from 62 to 118 degrees so each piece follows the
  // arc.
  for (int i = -2; i <= 2; ++i) {
    const float x = 0.07f * static_cast<float>(i);
    AddPart(t, "Peel", Shapes::Capsule(0.045f, 0.12f), YELLOW,
            {Vec3(x, 0.012f * static_cast<float>(i * i), 0), Vec3(0, 0, 90 + 14.0f * i)});
  }
  AddPart(t, "Tip", Shapes::Sphere(0.022f), BROWN, {Vec3(-0.19f, 0.06f, 0)});
  Box(go, Vec3(0.42f, 0.12f, 0.1f), Vec3(0, 0.02f, 0));
  return go;
}

eng::GameObject& Donut() {
  eng::GameObject& go = Root("Donut");
  Transform& t = go.transform();
  AddPart(t, "Dough", Shapes::Torus(0.12f, 0.065f), DOUGH);
  AddPart(t, "Icing", Shapes::Torus(0.12f, 0.055f), PINK,
          {Vec3(0, 0.02f, 0), Vec3(0), Vec3(1.02f, 1.0f, 1.02f)});
  // Six steps of 1.047 radians, about a sixth of a turn, go once round the ring. The height 0.075
  // is the icing's top, its lift 0.02 plus its tube radius 0.055, and the extra 40 degrees per
  // step keep the sprinkles from lying in parallel.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 1.047f;
    AddPart(t, "Sprinkle", Shapes::Box(Vec3(0.035f, 0.012f, 0.012f)), i % 2 ? YELLOW : BLUE,
            {Vec3(0.12f * std::cos(a), 0.075f, 0.12f * std::sin(a)), Vec3(0, 40.0f * i, 0)});
  }
  Box(go, Vec3(0.37f, 0.13f, 0.37f));
  return go;
}

eng::GameObject& Cupcake() {
  eng::GameObject& go = Root("Cupcake");
  Transform& t = go.transform();
  AddPart(t, "Cup", Shapes::Cone(0.13f, 0.16f), BLUE, {Vec3(0, -0.06f, 0), Vec3(180, 0, 0)});
  AddPart(t, "Cream", Shapes::Sphere(0.13f), WHITE, {Vec3(0, 0.04f, 0), Vec3(0), Vec3(1, 0.8f, 1)});
  AddPart(t, "Cream", Shapes::Sphere(0.08f), WHITE, {Vec3(0, 0.12f, 0)});
  AddPart(t, "Cherry", Shapes::Sphere(0.04f), RED, {Vec3(0, 0.2f, 0)});
  Box(go, Vec3(0.26f, 0.36f, 0.26f), Vec3(0, 0.03f, 0));
  return go;
}

eng::GameObject& Dice() {
  eng::GameObject& go = Root("Dice");
  Transform& t = go.transform();
  AddPart(t, "Cube", Shapes::RoundedBox(Vec3(0.26f), 0.04f), WHITE);
  // Pips on three faces.
  AddPart(t, "Pip", Shapes::Sphere(0.03f), RED, {Vec3(0, 0.125f, 0), Vec3(0), Vec3(1, 0.4f, 1)});
  // The faces lie at 0.13 and the pips are centred at 0.125. Flattened to 0.4 they reach 0.125 +
  // 0.025 * 0.4 = 0.135, so only a thin dome shows.
  for (float s : {-1.0f, 1.0f})
    AddPart(t, "Pip", Shapes::Sphere(0.025f), DARK,
            {Vec3(s * 0.06f, s * 0.06f, 0.125f), Vec3(0), Vec3(1, 1, 0.4f)});
  for (float s : {-1.0f, 0.0f, 1.0f})
    AddPart(t, "Pip", Shapes::Sphere(0.025f), DARK,
            {Vec3(0.125f, s * 0.06f, s * 0.06f), Vec3(0), Vec3(0.4f, 1, 1)});
  Box(go, Vec3(0.26f));
  return go;
}

eng::GameObject& Duck() {
  eng::GameObject& go = Root("Duck");
  Transform& t = go.transform();
  AddPart(t, "Body", Shapes::Sphere(0.14f), YELLOW,
          {Vec3(0, -0.03f, 0), Vec3(0), Vec3(1, 0.8f, 1.25f)});
  AddPart(t, "Head", Shapes::Sphere(0.085f), YELLOW, {Vec3(0, 0.1f, 0.08f)});
  AddPart(t, "Beak", Shapes::Sphere(0.04f), ORANGE,
          {Vec3(0, 0.09f, 0.17f), Vec3(0), Vec3(1.2f, 0.5f, 1.2f)});
  for (float s : {-1.0f, 1.0f})
    AddPart(t, "Eye", Shapes::Sphere(0.015f), DARK, {Vec3(s * 0.04f, 0.13f, 0.145f)});
  AddPart(t, "Tail", Shapes::Cone(0.05f, 0.08f), YELLOW, {Vec3(0, 0.03f, -0.17f), Vec3(-60, 0, 0)});
  Box(go, Vec3(0.28f, 0.32f, 0.38f), Vec3(0, 0.02f, 0));
  return go;
}

eng::GameObject& Carrot() {
  eng::GameObject& go = Root("Carrot");
  Transform& t = go.transform();
  AddPart(t, "Root", Shapes::Cone(0.07f, 0.34f), ORANGE, {Vec3(0, 0, 0), Vec3(0, 0, 90)});
  // Dividing by 25 turns the angle into -1, 0 or 1, so the leaves spread by 0.02 in y as they fan
  // out.
  for (float a : {-25.0f, 0.0f, 25.0f})
    AddPart(t, "Leaf", Shapes::Capsule(0.018f, 0.12f), GREEN,
            {Vec3(0.21f, 0.02f * (a / 25.0f), 0), Vec3(a, 0, 80)});
  Box(go, Vec3(0.42f, 0.14f, 0.14f), Vec3(0.02f, 0, 0));
  return go;
}

eng::GameObject& Cheese() {
  eng::GameObject& go = Root("Cheese");
  Transform& t = go.transform();
  // Three sides turn the cylinder into a triangular prism.
  AddPart(t, "Wedge", Shapes::Cylinder(0.17f, 0.16f, 3), CHEESE);
  for (Vec3 h :
       {Vec3(0.03f, 0.05f, 0.08f), Vec3(-0.06f, -0.02f, 0.06f), Vec3(0.07f, -0.04f, 0.02f)})
    AddPart(t, "Hole", Shapes::Sphere(0.025f), Palette::Shade(CHEESE, 0.8f), {h});
  Box(go, Vec3(0.3f, 0.16f, 0.3f));
  return go;
}

eng::GameObject& Ball() {
  eng::GameObject& go = Root("Ball");
  Transform& t = go.transform();
  AddPart(t, "Ball", Shapes::Sphere(0.16f), WHITE);
  for (Vec3 p : {Vec3(0, 0.15f, 0), Vec3(0.15f, 0, 0), Vec3(-0.15f, 0, 0), Vec3(0, 0, 0.15f),
                 Vec3(0, 0, -0.15f), Vec3(0, -0.15f, 0)})
    AddPart(t, "Patch", Shapes::Sphere(0.05f), DARK, {p, Vec3(0), Vec3(1.0f)});
  Sphere(go, 0.16f);
  return go;
}

eng::GameObject& Mushroom() {
  eng::GameObject& go = Root("Mushroom");
  Transform& t = go.transform();
  AddPart(t, "Stem", Shapes::Cylinder(0.06f, 0.16f), WHITE, {Vec3(0, -0.06f, 0)});
  AddPart(t, "Cap", Shapes::SphereCap(0.16f, 0.0f), RED, {Vec3(0, 0.0f, 0)});
  for (Vec3 d : {Vec3(0.06f, 0.13f, 0.05f), Vec3(-0.08f, 0.11f, 0.0f), Vec3(0.0f, 0.12f, -0.09f)})
    AddPart(t, "Dot", Shapes::Sphere(0.03f), WHITE, {d});
  // The box runs from y -0.14, the foot of the stem, to 0.16, the top of the cap.
  Box(go, Vec3(0.32f, 0.3f, 0.32f), Vec3(0, 0.01f, 0));
  return go;
}

eng::GameObject& Gift() {
  eng::GameObject& go = Root("Gift");
  Transform& t = go.transform();
  AddPart(t, "Box", Shapes::RoundedBox(Vec3(0.27f), 0.02f), GREEN);
  // The ribbons are 0.28 against the box's 0.27, so they stand 0.005 proud of its faces; with
  // equal sizes the surfaces would flicker through each other.
  AddPart(t, "Ribbon", Shapes::Box(Vec3(0.28f, 0.28f, 0.05f)), YELLOW);
  AddPart(t, "Ribbon", Shapes::Box(Vec3(0.05f, 0.28f, 0.28f)), YELLOW);
  for (float s : {-1.0f, 1.0f})
    AddPart(t, "Bow", Shapes::Sphere(0.05f), YELLOW,
            {Vec3(s * 0.05f, 0.16f, 0), Vec3(0, 0, s * 30.0f), Vec3(1.2f, 0.6f, 0.6f)});
  Box(go, Vec3(0.27f, 0.3f, 0.27f), Vec3(0, 0.015f, 0));
  return go;
}

struct Entry {
  const char* name;
  eng::GameObject& (*build)();
};
// The name here makes the resource path, while the string inside the builder makes the object's
// name; keep the two equal. The order is also the order of Names.
const Entry PROPS[] = {{"Apple", &Apple}, {"Orange", &Orange},     {"Banana", &Banana},
                       {"Donut", &Donut}, {"Cupcake", &Cupcake},   {"Dice", &Dice},
                       {"Duck", &Duck},   {"Carrot", &Carrot},     {"Cheese", &Cheese},
                       {"Ball", &Ball},   {"Mushroom", &Mushroom}, {"Gift", &Gift}};
}  // namespace

namespace Match3DProps {

void Register() {
  // A path already in the store keeps its template, which is why a second call changes nothing.
  for (const Entry& e : PROPS)
    if (!eng::Resources::Has(PathOf(e.name))) eng::Resources::Register(PathOf(e.name), e.build);
}

const std::vector<std::string>& Names() {
  // Filled once, on the first call, and kept until the program ends, so callers may hold the
  // reference.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : PROPS) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

// Apple gives Match3D/Objects/Apple; the name is not checked against PROPS.
std::string PathOf(const std::string& name) {
  return PREFIX + name;
}

// Matches the full path, so a bare Apple or the prefix alone is not a prop.
bool IsProp(const std::string& path) {
  return std::any_of(std::begin(PROPS), std::end(PROPS),
                     [&](const Entry& e) { return PathOf(e.name) == path; });
}

}  // namespace Match3DProps

}  // namespace mischief::match3d
