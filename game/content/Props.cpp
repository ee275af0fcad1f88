/*
 * Builds scenery out of coloured primitives, one function per prop. Each builder takes a
 * DeferAwake guard on the current world before creating anything, makes a root under the parent,
 * adds parts in the root's local space and returns the root; the guard is released on return, when
 * the prop is complete. Empty marker children give games named positions. Sizes go into the shape
 * functions, so props built with equal dimensions share their meshes.
 */
#include "game/content/Props.h"

#include "engine/scene/World.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"

namespace mischief::Props {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {
GameObject& Root(const char* name, Transform* parent) {
  return GameObject::Create(name, parent);
}
Transform& Marker(const char* name, Transform& parent, const Vec3& at) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}
// Leg centres lie one thickness in from the edges, so the outer faces stay half a thickness inside
// the top: a 1.4 wide table with 0.08 legs has them 0.62 either side of the middle, with outer
// faces at 0.66. Legs start at y = 0 and reach h.
void Legs(Transform& t, float w, float d, float h, float thick, const Color& c) {
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      AddPart(t, "Leg", Shapes::Box(Vec3(thick, h, thick)), c,
              {Vec3(sx * (w * 0.5f - thick), h * 0.5f, sz * (d * 0.5f - thick))});
}
}  // namespace

GameObject& Table(Transform* parent, float width, float depth, float height, const Color& wood) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Table", parent);
  Transform& t = root.transform();
  constexpr float TOP = 0.07f;
  // The slab hangs below height, so the top surface is exactly there: at 0.75 it fills 0.68 to
  // 0.75, and the legs end at 0.68.
  AddPart(t, "TopMesh", Shapes::RoundedBox(Vec3(width, TOP, depth), 0.03f), wood,
          {Vec3(0, height - TOP * 0.5f, 0)});
  Legs(t, width, depth, height - TOP, 0.08f, Palette::Shade(wood, 0.8f));
  Marker("Top", t, Vec3(0, height, 0));
  return root;
}

GameObject& Desk(Transform* parent, const Color& wood) {
  eng::World::DeferAwake defer(eng::World::Current());
  // Building on Table keeps the "Top" child; its guard nests inside this one. The root must be
  // renamed afterwards, since Table names it.
  GameObject& root = Table(parent, 1.5f, 0.75f, 0.76f, wood);
  root.name = "Desk";
  Transform& t = root.transform();
  // Spans y 0.07 to 0.69, right up to the underside of the top, which is 0.76 - 0.07. A change to
  // the desk's height or to TOP must be carried over by hand.
  AddPart(t, "Drawers", Shapes::RoundedBox(Vec3(0.5f, 0.62f, 0.66f), 0.02f),
          Palette::Shade(wood, 0.92f), {Vec3(0.45f, 0.38f, 0)});
  for (int i = 0; i < 2; ++i) {
    const float y = 0.24f + 0.3f * i;
    AddPart(t, "DrawerFront", Shapes::RoundedBox(Vec3(0.44f, 0.24f, 0.03f), 0.01f),
            Palette::Shade(wood, 1.08f), {Vec3(0.45f, y, 0.34f)});
    AddPart(t, "Knob", Shapes::Sphere(0.025f, 8, 6), Palette::METAL, {Vec3(0.45f, y, 0.37f)});
  }
  return root;
}

GameObject& Chair(Transform* parent, const Color& wood) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Chair", parent);
  Transform& t = root.transform();
  constexpr float W = 0.48f, SEAT = 0.06f;
  AddPart(t, "SeatMesh", Shapes::RoundedBox(Vec3(W, SEAT, W), 0.02f), wood,
          {Vec3(0, SEAT_HEIGHT - SEAT * 0.5f, 0)});
  Legs(t, W, W, SEAT_HEIGHT - SEAT, 0.05f, Palette::Shade(wood, 0.8f));
  // The back: two posts and a rounded panel.
  for (float sx : {-1.0f, 1.0f})
    AddPart(t, "Post", Shapes::Box(Vec3(0.05f, 0.5f, 0.05f)), Palette::Shade(wood, 0.8f),
            {Vec3(sx * (W * 0.5f - 0.05f), SEAT_HEIGHT + 0.25f, -W * 0.5f + 0.05f)});
  // The posts stand 0.19 either side, right above the rear legs, and the panel's upper edge at
  // SEAT_HEIGHT + 0.50 is level with their tops.
  AddPart(t, "BackMesh", Shapes::RoundedBox(Vec3(W, 0.24f, 0.05f), 0.02f), wood,
          {Vec3(0, SEAT_HEIGHT + 0.38f, -W * 0.5f + 0.05f)});
  Marker("Seat", t, Vec3(0, SEAT_HEIGHT, 0));
  return root;
}

GameObject& Door(Transform* parent, const Color& leaf) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Door", parent);
  Transform& t = root.transform();
  constexpr float W = 1.0f, H = 2.1f, F = 0.1f;
  const Color frame = Palette::CLOTH_WHITE;
  AddPart(t, "FrameTop", Shapes::Box(Vec3(W + 2 * F, F, 0.16f)), frame, {Vec3(0, H + F * 0.5f, 0)});
  for (float sx : {-1.0f, 1.0f})
    AddPart(t, "FrameSide", Shapes::Box(Vec3(F, H, 0.16f)), frame,
            {Vec3(sx * (W + F) * 0.5f, H * 0.5f, 0)});
  // The pivot sits on the left edge, and the leaf, panels and knob are offset from it by positive
  // x. Rotating the hinge about y therefore swings them together; parts added to the root instead
  // would stay with the frame.
  Transform& hinge = Marker("Hinge", t, Vec3(-W * 0.5f, 0, 0));
  AddPart(hinge, "Leaf", Shapes::Box(Vec3(W - 0.02f, H - 0.02f, 0.06f)), leaf,
          {Vec3(W * 0.5f, H * 0.5f, 0)});
  for (int i = 0; i < 2; ++i)
    AddPart(hinge, "Panel", Shapes::RoundedBox(Vec3(0.7f, 0.75f, 0.03f), 0.02f),
            Palette::Shade(leaf, 1.1f), {Vec3(W * 0.5f, 0.55f + 0.95f * i, 0.035f)});
  AddPart(hinge, "Knob", Shapes::Sphere(0.05f, 10, 8), Palette::COIN_GOLD,
          {Vec3(W - 0.12f, 1.0f, 0.08f)});
  return root;
}

GameObject& Room(Transform* parent, float width, float depth, float height, const Color& walls,
                 const Color& floor) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Room", parent);
  Transform& t = root.transform();
  constexpr float T = 0.1f;  // walls are slabs, so nothing lies in the floor's plane
  AddPart(t, "Floor", Shapes::Box(Vec3(width, T, depth)), floor, {Vec3(0, -T * 0.5f, 0)});
  // The walls lie outside the floor area: with depth 5 the back wall is centred at z -2.55 and its
  // inner face is at -2.5, so the room's inside measures the full width and depth.
  AddPart(t, "BackWall", Shapes::Box(Vec3(width, height, T)), walls,
          {Vec3(0, height * 0.5f, -depth * 0.5f - T * 0.5f)});
  const Color side = Palette::Shade(walls, 0.93f);
  for (float sx : {-1.0f, 1.0f})
    AddPart(t, "SideWall", Shapes::Box(Vec3(T, height, depth)), side,
            {Vec3(sx * (width * 0.5f + T * 0.5f), height * 0.5f, 0)});
  // A skirting board along the back wall.
  AddPart(t, "Skirting", Shapes::Box(Vec3(width, 0.12f, 0.04f)), Palette::CLOTH_WHITE,
          {Vec3(0, 0.06f, -depth * 0.5f + 0.02f)});
  return root;
}

GameObject& Tree(Transform* parent, float height) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Tree", parent);
  Transform& t = root.transform();
  const float trunk = height * 0.45f;
  AddPart(t, "Trunk", Shapes::Cylinder(height * 0.06f, trunk, 10), Palette::TRUNK,
          {Vec3(0, trunk * 0.5f, 0)});
  // For height 3 the trunk is 1.35 tall and the main crown, radius 0.84, is centred at 1.938, so
  // its lower end at 1.098 swallows the top of the trunk.
  const float r = height * 0.28f;
  AddPart(t, "Crown", Shapes::Sphere(r, 14, 9), Palette::LEAF, {Vec3(0, trunk + r * 0.7f, 0)});
  AddPart(t, "Crown", Shapes::Sphere(r * 0.75f, 12, 8), Palette::LEAF_DARK,
          {Vec3(r * 0.6f, trunk + r * 0.3f, -r * 0.2f)});
  AddPart(t, "Crown", Shapes::Sphere(r * 0.7f, 12, 8), Palette::Shade(Palette::LEAF, 1.1f),
          {Vec3(-r * 0.55f, trunk + r * 0.45f, r * 0.15f)});
  return root;
}

GameObject& Bush(Transform* parent, float size) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Bush", parent);
  Transform& t = root.transform();
  // Every sphere is centred at its own radius above the ground, so all three rest on y = 0 and the
  // largest reaches size.
  const float r = size * 0.5f;
  AddPart(t, "Leaves", Shapes::Sphere(r, 12, 8), Palette::LEAF, {Vec3(0, r, 0)});
  AddPart(t, "Leaves", Shapes::Sphere(r * 0.7f, 10, 7), Palette::LEAF_DARK,
          {Vec3(r * 0.75f, r * 0.7f, 0.1f * r)});
  AddPart(t, "Leaves", Shapes::Sphere(r * 0.75f, 10, 7), Palette::Shade(Palette::LEAF, 1.1f),
          {Vec3(-r * 0.7f, r * 0.75f, -0.1f * r)});
  return root;
}

GameObject& Lamp(Transform* parent) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Lamp", parent);
  Transform& t = root.transform();
  AddPart(t, "Base", Shapes::Cylinder(0.18f, 0.05f, 16), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0.025f, 0)});
  AddPart(t, "Pole", Shapes::Cylinder(0.025f, 1.4f, 8), Palette::METAL, {Vec3(0, 0.75f, 0)});
  AddPart(t, "Bulb", Shapes::Sphere(0.07f, 10, 8), ContentMaterials::Glowing(Palette::LIGHT_GLOW),
          {Vec3(0, 1.42f, 0)});
  // The shade is a cone with its tip cut off inside the bulb's glow.
  AddPart(t, "Shade", Shapes::Cone(0.3f, 0.45f, 18), Palette::LAMP_SHADE, {Vec3(0, 1.5f, 0)});
  return root;
}

GameObject& Cup(Transform* parent, const Color& colour) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Cup", parent);
  Transform& t = root.transform();
  constexpr float R = 0.045f, H = 0.1f;
  AddPart(t, "Body", Shapes::Cylinder(R, H, 16), colour, {Vec3(0, H * 0.5f, 0)});
  AddPart(t, "Handle", Shapes::Torus(0.028f, 0.008f, 12, 6), colour,
          {Vec3(R + 0.012f, H * 0.5f, 0), Vec3(90, 0, 0)});
  AddPart(t, "Liquid", Shapes::Cylinder(R * 0.88f, 0.004f, 16), Palette::COFFEE,
          {Vec3(0, H - 0.008f, 0)});
  return root;
}

GameObject& Phone(Transform* parent, const Color& body) {
  eng::World::DeferAwake defer(eng::World::Current());
  GameObject& root = Root("Phone", parent);
  Transform& t = root.transform();
  constexpr float W = 0.075f, L = 0.155f, T = 0.009f;
  AddPart(t, "Body", Shapes::RoundedBox(Vec3(W, T, L), 0.004f), body, {Vec3(0, T * 0.5f, 0)});
  // Centred just above the body's top, the screen sinks in by 0.0005 and stands out by 0.0015, so
  // the two surfaces never share a plane and can't flicker.
  AddPart(t, "Screen", Shapes::Box(Vec3(W - 0.008f, 0.002f, L - 0.018f)),
          ContentMaterials::Glowing(Palette::SCREEN_GLOW), {Vec3(0, T + 0.0005f, 0)});
  return root;
}

}  // namespace mischief::Props
