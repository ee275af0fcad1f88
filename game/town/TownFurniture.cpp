/*
 * Builds the town room's furniture and decorations out of coloured primitive shapes. Most builders
 * make a named root under the given transform, add parts in that root's local space and return the
 * root, which the caller then moves and turns. Floor pieces grow up from y = 0, wall pieces treat
 * z = 0 as the wall and grow towards +z, and hanging pieces run down from y = 0. No state is kept
 * between calls. Parts are layered by small offsets, so changing one size usually means moving its
 * neighbours too.
 */
#include "game/town/TownFurniture.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"

namespace mischief::TownFurniture {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

GameObject& Root(const char* name, Transform& parent) {
  return GameObject::Create(name, &parent);
}

// The size is the full extent and the position is the centre, both in the parent's space: a box
// 0.3 high whose underside is at y = 0.1 goes at y = 0.25.
void Box(Transform& t, const char* name, Vec3 size, const Color& c, Vec3 at, Vec3 euler = Vec3(0)) {
  AddPart(t, name, Shapes::Box(size), c, {at, euler});
}
void Soft(Transform& t, const char* name, Vec3 size, float r, const Color& c, Vec3 at,
          Vec3 euler = Vec3(0)) {
  AddPart(t, name, Shapes::RoundedBox(size, r), c, {at, euler});
}

// Books picks from this table with i % 8, so its length and that 8 must change together.
constexpr Color BOOK_COLOURS[] = {
    Palette::CLOTH_RED,    Palette::CLOTH_BLUE,   Palette::CLOTH_YELLOW, Palette::CLOTH_GREEN,
    Palette::CLOTH_PURPLE, Palette::CLOTH_ORANGE, Palette::CLOTH_TEAL,   Palette::CLOTH_PINK};

// A row of books standing on a shelf board, from x0 to x1 at height y, depth z.
void Books(Transform& t, float x0, float x1, float y, float z, int seed) {
  float x = x0;
  // The seed shifts the pattern so that rows differ. It must not be negative, because i ends up as
  // an array index.
  int i = seed;
  // A further book is started only while more than 0.06 of the row is left, so the row ends near
  // x1 rather than exactly on it.
  while (x < x1 - 0.06f) {
    // Widths cycle through 0.05, 0.07 and 0.09, and heights through 0.22, 0.26, 0.30 and 0.34.
    // Nothing is random, so a seed gives the same row on each run. For i = 5, 35 % 3 = 2 gives a
    // width of 0.09 and 25 % 4 = 1 gives a height of 0.26.
    const float w = 0.05f + 0.02f * static_cast<float>((i * 7) % 3);
    const float h = 0.22f + 0.04f * static_cast<float>((i * 5) % 4);
    Box(t, "Book", Vec3(w, h, 0.2f), BOOK_COLOURS[i % 8], Vec3(x + w * 0.5f, y + h * 0.5f, z));
    x += w + 0.01f;
    ++i;
  }
}

}  // namespace

GameObject& Rug(Transform& parent) {
  GameObject& root = Root("Rug", parent);
  Transform& t = root.transform();
  // All three layers start at y = 0 and differ in height, so their tops lie at 0.030, 0.034 and
  // 0.038. The steps of 0.004 keep each smaller layer visible; equal heights would make the
  // surfaces flicker against each other.
  Soft(t, "RugBase", Vec3(2.4f, 0.03f, 1.6f), 0.012f, Palette::CLOTH_PURPLE, Vec3(0, 0.015f, 0));
  Soft(t, "RugInner", Vec3(2.0f, 0.034f, 1.2f), 0.012f, Palette::Shade(Palette::CLOTH_PINK, 1.1f),
       Vec3(0, 0.017f, 0));
  Soft(t, "RugCentre", Vec3(1.2f, 0.038f, 0.5f), 0.012f, Palette::CLOTH_PURPLE, Vec3(0, 0.019f, 0));
  return root;
}

GameObject& Sofa(Transform& parent) {
  GameObject& root = Root("Sofa", parent);
  Transform& t = root.transform();
  const Color cloth = Palette::CLOTH_TEAL;
  const Color dark = Palette::Shade(cloth, 0.82f);
  // The base spans y = 0.1 to 0.4, which leaves exactly the height of the feet below it.
  Soft(t, "Base", Vec3(2.0f, 0.3f, 0.85f), 0.06f, dark, Vec3(0, 0.25f, 0));
  Soft(t, "Back", Vec3(2.0f, 0.6f, 0.25f), 0.08f, dark, Vec3(0, 0.6f, -0.31f));
  for (float sx : {-1.0f, 1.0f})
    Soft(t, "Arm", Vec3(0.22f, 0.55f, 0.85f), 0.08f, cloth, Vec3(sx * 0.96f, 0.38f, 0));
  // Each seat is 0.82 wide around x = 0.42, so it runs from 0.01 to 0.83: a thin seam in the
  // middle and a small gap before the arm at 0.85. The seat's top is at 0.47 + 0.08 = 0.55, the
  // height at which BuildTownRoom lays the cat, so the two must move together.
  for (float sx : {-0.42f, 0.42f}) {
    Soft(t, "Seat", Vec3(0.82f, 0.16f, 0.62f), 0.06f, cloth, Vec3(sx, 0.47f, 0.08f));
    Soft(t, "Cushion", Vec3(0.78f, 0.42f, 0.16f), 0.07f, cloth, Vec3(sx, 0.73f, -0.13f),
         Vec3(-10, 0, 0));
  }
  Soft(t, "Pillow", Vec3(0.34f, 0.34f, 0.1f), 0.06f, Palette::CLOTH_YELLOW,
       Vec3(-0.62f, 0.72f, 0.0f), Vec3(-15, 20, 8));
  for (float sx : {-0.85f, 0.85f})
    AddPart(t, "Foot", Shapes::Cylinder(0.04f, 0.1f, 8), Palette::WOOD_DARK,
            {Vec3(sx, 0.05f, 0.3f)});
  return root;
}

GameObject& FloorLamp(Transform& parent) {
  // The shared lamp is used as it is. This wrapper gives it the signature that the room's
  // placement table needs for its function pointers.
  return Props::Lamp(&parent);
}

GameObject& Plant(Transform& parent) {
  GameObject& root = Root("Plant", parent);
  Transform& t = root.transform();
  AddPart(t, "Pot", Shapes::Cylinder(0.22f, 0.4f, 14), Palette::CLOTH_ORANGE, {Vec3(0, 0.2f, 0)});
  AddPart(t, "PotRim", Shapes::Cylinder(0.25f, 0.07f, 14),
          Palette::Shade(Palette::CLOTH_ORANGE, 0.85f), {Vec3(0, 0.4f, 0)});
  AddPart(t, "Soil", Shapes::Cylinder(0.2f, 0.02f, 14), Palette::DIRT, {Vec3(0, 0.42f, 0)});
  AddPart(t, "Stem", Shapes::Cylinder(0.03f, 0.6f, 6), Palette::TRUNK, {Vec3(0, 0.7f, 0)});
  const Vec3 leaves[] = {
      {0, 1.1f, 0}, {0.2f, 0.92f, 0.08f}, {-0.18f, 0.95f, -0.05f}, {0.05f, 0.85f, 0.2f}};
  // Odd clumps are smaller (0.24 against 0.28) and darker, which keeps the overlapping spheres
  // apart to the eye.
  for (int i = 0; i < 4; ++i)
    AddPart(t, "Leaves", Shapes::Sphere(0.28f - 0.04f * static_cast<float>(i % 2), 12, 8),
            i % 2 ? Palette::LEAF_DARK : Palette::LEAF, {leaves[i]});
  return root;
}

GameObject& CoffeeTable(Transform& parent) {
  // The height of 0.42 is also the y at which BuildTownRoom stands the vase; change both or the
  // flowers float or sink.
  GameObject& root = Props::Table(&parent, 1.1f, 0.6f, 0.42f, Palette::WOOD_LIGHT);
  root.name = "CoffeeTable";
  // The shared table must have a child called Top. The cup and magazine are parented to it, so
  // their positions are relative to the table top and not to the floor.
  Transform* top = root.transform().Find("Top");
  Props::Cup(top, Palette::CLOTH_RED).transform().SetLocalPosition(Vec3(0.3f, 0, 0.05f));
  Box(*top, "Magazine", Vec3(0.3f, 0.015f, 0.22f), Palette::CLOTH_BLUE, Vec3(-0.25f, 0.008f, 0),
      Vec3(0, 15, 0));
  return root;
}

GameObject& Painting(Transform& parent) {
  GameObject& root = Root("Painting", parent);
  Transform& t = root.transform();
  // The layers step out from the wall: the frame's front is at z = 0.05, the canvas's at 0.065,
  // the hill's at 0.075 and the sun's at 0.08. Keep that order, or a picture part disappears
  // behind the one below it.
  Box(t, "Frame", Vec3(1.1f, 0.75f, 0.05f), Palette::WOOD_DARK, Vec3(0, 0, 0.025f));
  Box(t, "Canvas", Vec3(0.96f, 0.6f, 0.02f), Palette::SKY, Vec3(0, 0, 0.055f));
  Box(t, "Hill", Vec3(0.96f, 0.22f, 0.02f), Palette::GRASS, Vec3(0, -0.19f, 0.065f));
  // A cylinder's axis runs along y, so the 90 degree turn about x makes its round end face the
  // viewer.
  AddPart(t, "Sun", Shapes::Cylinder(0.08f, 0.02f, 14), Palette::CLOTH_YELLOW,
          {Vec3(0.28f, 0.14f, 0.07f), Vec3(90, 0, 0)});
  AddPart(t, "Mountain", Shapes::Cone(0.22f, 0.32f, 4), Palette::Shade(Palette::SKY_DEEP, 0.8f),
          {Vec3(-0.18f, -0.02f, 0.06f), Vec3(0, 45, 0), Vec3(1, 1, 0.1f)});
  return root;
}

GameObject& Tv(Transform& parent) {
  GameObject& root = Root("Tv", parent);
  Transform& t = root.transform();
  Soft(t, "Stand", Vec3(1.3f, 0.45f, 0.45f), 0.03f, Palette::WOOD_DARK, Vec3(0, 0.225f, 0));
  // The doors reach z = 0.24 while the stand's front is at 0.225, so they show as raised panels.
  for (float sx : {-0.32f, 0.32f})
    Soft(t, "StandDoor", Vec3(0.6f, 0.34f, 0.02f), 0.01f, Palette::Shade(Palette::WOOD_DARK, 1.15f),
         Vec3(sx, 0.225f, 0.23f));
  Box(t, "Foot", Vec3(0.3f, 0.04f, 0.18f), Palette::CLOTH_CHARCOAL, Vec3(0, 0.47f, -0.05f));
  Box(t, "Neck", Vec3(0.06f, 0.14f, 0.04f), Palette::CLOTH_CHARCOAL, Vec3(0, 0.55f, -0.08f));
  Soft(t, "Body", Vec3(1.2f, 0.72f, 0.06f), 0.02f, Palette::CLOTH_CHARCOAL, Vec3(0, 0.95f, -0.06f));
  // The screen's back touches the body's front at z = -0.03. It goes straight to AddPart because
  // Box accepts a plain colour and this part needs the glowing material.
  AddPart(t, "Screen", Shapes::Box(Vec3(1.1f, 0.62f, 0.01f)),
          ContentMaterials::Glowing(Palette::SCREEN_GLOW), {Vec3(0, 0.95f, -0.025f)});
  return root;
}

GameObject& Bookshelf(Transform& parent) {
  GameObject& root = Root("Bookshelf", parent);
  Transform& t = root.transform();
  const Color wood = Palette::WOOD;
  constexpr float W = 1.0f, H = 1.9f, D = 0.32f;
  // The back panel reaches z = -0.17, and the room sets the shelf 0.18 from the side wall, so a
  // deeper shelf needs a new placement as well.
  Box(t, "Back", Vec3(W, H, 0.02f), Palette::Shade(wood, 0.8f), Vec3(0, H * 0.5f, -D * 0.5f));
  for (float sx : {-1.0f, 1.0f})
    Box(t, "Side", Vec3(0.05f, H, D), wood, Vec3(sx * (W * 0.5f - 0.025f), H * 0.5f, 0));
  // Five boards 0.46 apart make four shelves; the fifth board is the top and carries no books. The
  // clear height is 0.46 - 0.04 = 0.42, enough for the tallest book at 0.34.
  for (int i = 0; i < 5; ++i) {
    const float y = 0.03f + 0.46f * static_cast<float>(i);
    Box(t, "Board", Vec3(W, 0.04f, D), wood, Vec3(0, y, 0));
    // Books stand on the board's upper face, y + 0.02. Odd shelves stop 0.1 earlier and leave a
    // gap at the end. The seeds 0, 3, 6 and 9 start the rows at colours 0, 3, 6 and 1.
    if (i < 4) Books(t, -W * 0.5f + 0.06f, W * 0.5f - 0.06f - 0.1f * (i % 2), y + 0.02f, 0, i * 3);
  }
  return root;
}

GameObject& Armchair(Transform& parent) {
  GameObject& root = Root("Armchair", parent);
  Transform& t = root.transform();
  const Color cloth = Palette::CLOTH_ORANGE;
  const Color dark = Palette::Shade(cloth, 0.82f);
  Soft(t, "Base", Vec3(0.85f, 0.3f, 0.8f), 0.06f, dark, Vec3(0, 0.25f, 0));
  Soft(t, "Back", Vec3(0.85f, 0.65f, 0.22f), 0.08f, dark, Vec3(0, 0.62f, -0.3f));
  for (float sx : {-1.0f, 1.0f})
    Soft(t, "Arm", Vec3(0.18f, 0.5f, 0.8f), 0.07f, cloth, Vec3(sx * 0.42f, 0.37f, 0));
  // The arms' inner faces are at x = 0.42 - 0.09 = 0.33 and the seat reaches 0.31, so a seam of
  // 0.02 stays on both sides.
  Soft(t, "Seat", Vec3(0.62f, 0.15f, 0.6f), 0.06f, cloth, Vec3(0, 0.47f, 0.06f));
  return root;
}

GameObject& Window(Transform& parent) {
  GameObject& root = Root("Window", parent);
  Transform& t = root.transform();
  Box(t, "Frame", Vec3(0.95f, 1.05f, 0.04f), Palette::CLOTH_WHITE, Vec3(0, 0, 0.02f));
  AddPart(t, "Sky", Shapes::Box(Vec3(0.82f, 0.92f, 0.02f)), ContentMaterials::Glowing(Palette::SKY),
          {Vec3(0, 0, 0.045f)});
  // The two bars cross in the same depth range, which does not show because they share one colour.
  // Their front at z = 0.07 lies ahead of the sky pane's at 0.055.
  Box(t, "Cross", Vec3(0.05f, 0.92f, 0.02f), Palette::CLOTH_WHITE, Vec3(0, 0, 0.06f));
  Box(t, "Cross", Vec3(0.82f, 0.05f, 0.02f), Palette::CLOTH_WHITE, Vec3(0, 0.05f, 0.06f));
  Box(t, "Sill", Vec3(1.05f, 0.05f, 0.16f), Palette::CLOTH_WHITE, Vec3(0, -0.54f, 0.08f));
  Box(t, "Rail", Vec3(1.5f, 0.04f, 0.04f), Palette::WOOD_DARK, Vec3(0, 0.6f, 0.1f));
  // Multiplying by sx mirrors both the position and the 3 degree tilt, so the pair stays
  // symmetrical.
  for (float sx : {-1.0f, 1.0f})
    Soft(t, "Curtain", Vec3(0.28f, 1.15f, 0.06f), 0.03f, Palette::CLOTH_RED,
         Vec3(sx * 0.6f, 0.0f, 0.1f), Vec3(0, 0, sx * 3.0f));
  return root;
}

GameObject& Bed(Transform& parent) {
  GameObject& root = Root("Bed", parent);
  Transform& t = root.transform();
  // Length along z, head board at -z.
  constexpr float W = 1.1f, L = 1.9f;
  Soft(t, "Frame", Vec3(W, 0.25f, L), 0.03f, Palette::WOOD, Vec3(0, 0.2f, 0));
  Soft(t, "Headboard", Vec3(W + 0.06f, 0.8f, 0.08f), 0.04f, Palette::WOOD_DARK,
       Vec3(0, 0.45f, -L * 0.5f));
  Soft(t, "Mattress", Vec3(W - 0.06f, 0.16f, L - 0.1f), 0.05f, Palette::CLOTH_WHITE,
       Vec3(0, 0.4f, 0.02f));
  // The blanket is 0.04 wider than the mattress, so it covers the mattress's long edges instead of
  // ending flush with them.
  Soft(t, "Blanket", Vec3(W - 0.02f, 0.06f, L * 0.62f), 0.03f, Palette::CLOTH_BLUE,
       Vec3(0, 0.49f, L * 0.17f));
  // The fold sits over the blanket's head end: that edge is at z = 0.323 - 0.589 = -0.266, and the
  // fold covers -0.317 to -0.177. Its top is slightly higher, so the white strip stays visible.
  Soft(t, "BlanketFold", Vec3(W - 0.02f, 0.07f, 0.14f), 0.03f, Palette::CLOTH_WHITE,
       Vec3(0, 0.5f, -L * 0.13f));
  // The pillow's underside, 0.54 - 0.06 = 0.48, rests on the mattress's top.
  Soft(t, "Pillow", Vec3(0.7f, 0.12f, 0.34f), 0.06f, Palette::CLOTH_YELLOW,
       Vec3(0, 0.54f, -L * 0.5f + 0.28f));
  return root;
}

GameObject& Clock(Transform& parent) {
  GameObject& root = Root("Clock", parent);
  Transform& t = root.transform();
  AddPart(t, "Rim", Shapes::Cylinder(0.24f, 0.05f, 20), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0, 0.025f), Vec3(90, 0, 0)});
  AddPart(t, "Face", Shapes::Cylinder(0.21f, 0.02f, 20), Palette::CERAMIC,
          {Vec3(0, 0, 0.05f), Vec3(90, 0, 0)});
  // A box turns about its own centre, so each hand is also shifted by about half its length in the
  // direction it points. Here (0.03, 0.04) is 0.05 from the middle, against a half length of
  // 0.055, which puts the inner end near the dial's centre. A new angle needs a new offset.
  Box(t, "Hour", Vec3(0.025f, 0.11f, 0.01f), Palette::CLOTH_CHARCOAL, Vec3(0.03f, 0.04f, 0.065f),
      Vec3(0, 0, -40));
  Box(t, "Minute", Vec3(0.02f, 0.16f, 0.01f), Palette::CLOTH_CHARCOAL, Vec3(-0.02f, 0.07f, 0.07f),
      Vec3(0, 0, 15));
  for (int i = 0; i < 12; ++i) {
    // The factor is a twelfth of a turn in radians. Sine gives x and cosine gives y, so i = 0
    // lands at the top of the dial, at (0, 0.17).
    const float a = static_cast<float>(i) * 0.5235988f;
    AddPart(t, "Tick", Shapes::Sphere(0.012f, 6, 4), Palette::CLOTH_CHARCOAL,
            {Vec3(std::sin(a) * 0.17f, std::cos(a) * 0.17f, 0.065f)});
  }
  return root;
}

GameObject& Beanbag(Transform& parent) {
  GameObject& root = Root("Beanbag", parent);
  Transform& t = root.transform();
  // Squashed to 0.7, the sphere's half height is 0.4 * 0.7 = 0.28, equal to its centre's height,
  // so the bag rests exactly on the floor.
  AddPart(t, "Bag", Shapes::Sphere(0.4f, 16, 10), Palette::CLOTH_PINK,
          {Vec3(0, 0.28f, 0), Vec3(0), Vec3(1.1f, 0.7f, 1.1f)});
  AddPart(t, "Dent", Shapes::Sphere(0.3f, 14, 8), Palette::Shade(Palette::CLOTH_PINK, 0.9f),
          {Vec3(0, 0.42f, 0.05f), Vec3(0), Vec3(1.0f, 0.45f, 1.0f)});
  return root;
}

GameObject& WallShelf(Transform& parent) {
  GameObject& root = Root("WallShelf", parent);
  Transform& t = root.transform();
  Box(t, "Board", Vec3(1.1f, 0.04f, 0.25f), Palette::WOOD_LIGHT, Vec3(0, 0, 0.125f));
  for (float sx : {-0.4f, 0.4f})
    Box(t, "Bracket", Vec3(0.03f, 0.15f, 0.18f), Palette::METAL, Vec3(sx, -0.09f, 0.09f));
  // The row starts on the board's upper face at y = 0.02 and stays left of x = -0.1, which leaves
  // the rest of the board to the ornaments.
  Books(t, -0.5f, -0.1f, 0.02f, 0.12f, 2);
  AddPart(t, "Globe", Shapes::Sphere(0.11f, 14, 10), Palette::CLOTH_BLUE,
          {Vec3(0.12f, 0.15f, 0.12f)});
  AddPart(t, "Cactus", Shapes::Capsule(0.05f, 0.22f, 10), Palette::LEAF_DARK,
          {Vec3(0.4f, 0.17f, 0.12f)});
  AddPart(t, "CactusPot", Shapes::Cylinder(0.07f, 0.08f, 12), Palette::CERAMIC,
          {Vec3(0.4f, 0.06f, 0.12f)});
  return root;
}

GameObject& PendantLamp(Transform& parent) {
  GameObject& root = Root("PendantLamp", parent);
  Transform& t = root.transform();
  // The root is the ceiling point; the lamp hangs below it.
  AddPart(t, "Cord", Shapes::Cylinder(0.012f, 0.4f, 6), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -0.2f, 0)});
  // The shade overlaps the end of the cord, which stops at y = -0.4, so no gap shows between them.
  AddPart(t, "Shade", Shapes::Cone(0.3f, 0.28f, 18), Palette::CLOTH_YELLOW, {Vec3(0, -0.52f, 0)});
  AddPart(t, "Bulb", Shapes::Sphere(0.08f, 10, 8), ContentMaterials::Glowing(Palette::LIGHT_GLOW),
          {Vec3(0, -0.66f, 0)});
  return root;
}

GameObject& Aquarium(Transform& parent) {
  GameObject& root = Root("Aquarium", parent);
  Transform& t = root.transform();
  Soft(t, "Cabinet", Vec3(0.9f, 0.6f, 0.4f), 0.02f, Palette::CLOTH_WHITE, Vec3(0, 0.3f, 0));
  AddPart(t, "Water", Shapes::Box(Vec3(0.84f, 0.46f, 0.34f)),
          ContentMaterials::Glowing(Palette::Shade(Palette::CLOTH_TEAL, 1.25f)),
          {Vec3(0, 0.84f, 0)});
  Box(t, "Lid", Vec3(0.9f, 0.05f, 0.4f), Palette::CLOTH_CHARCOAL, Vec3(0, 1.09f, 0));
  Box(t, "Sand", Vec3(0.84f, 0.06f, 0.34f), Palette::SAND, Vec3(0, 0.63f, 0));
  // The water's front face is at z = 0.17. The fish are centred at 0.18, partly outside it,
  // because the water is a block that would hide anything placed deeper.
  const Vec3 fish[] = {{-0.2f, 0.86f, 0.18f}, {0.15f, 0.95f, 0.18f}, {0.05f, 0.76f, 0.18f}};
  const Color fishColours[] = {Palette::CLOTH_ORANGE, Palette::CLOTH_YELLOW, Palette::CLOTH_RED};
  for (int i = 0; i < 3; ++i) {
    AddPart(t, "Fish", Shapes::Sphere(0.05f, 10, 6), fishColours[i],
            {fish[i], Vec3(0), Vec3(1.5f, 1.0f, 0.6f)});
    // The tail trails on +x for even fish and on -x for odd ones, and the cone's turn flips with
    // it, so neighbours swim in opposite directions.
    AddPart(t, "Tail", Shapes::Cone(0.04f, 0.06f, 6), fishColours[i],
            {fish[i] + Vec3(i % 2 ? -0.09f : 0.09f, 0, 0), Vec3(0, 0, i % 2 ? -90.0f : 90.0f)});
  }
  AddPart(t, "Weed", Shapes::Capsule(0.03f, 0.3f, 8), Palette::LEAF, {Vec3(0.3f, 0.8f, 0)});
  return root;
}

GameObject& MovingBoxes(Transform& parent) {
  GameObject& root = Root("MovingBoxes", parent);
  Transform& t = root.transform();
  const Color card = Palette::CLOTH_KHAKI;
  Box(t, "Box", Vec3(0.6f, 0.45f, 0.5f), card, Vec3(0, 0.225f, 0));
  // The tape is 0.01 wider than the box and rises above its top at y = 0.45, so it shows on the
  // lid and at both ends.
  Box(t, "Tape", Vec3(0.61f, 0.02f, 0.1f), Palette::Shade(card, 1.25f), Vec3(0, 0.455f, 0));
  Box(t, "Box", Vec3(0.45f, 0.35f, 0.4f), Palette::Shade(card, 0.9f), Vec3(0.05f, 0.63f, 0.02f),
      Vec3(0, 12, 0));
  Box(t, "Box", Vec3(0.5f, 0.4f, 0.45f), Palette::Shade(card, 1.05f), Vec3(0.62f, 0.2f, 0.1f),
      Vec3(0, -8, 0));
  return root;
}

// BuildTownRoom hangs this from the same ceiling point as PendantLamp and ends its level range
// just before that lamp is bought, so the two are not shown together.
GameObject& BareBulb(Transform& parent) {
  GameObject& root = Root("BareBulb", parent);
  Transform& t = root.transform();
  AddPart(t, "Cord", Shapes::Cylinder(0.01f, 0.45f, 6), Palette::CLOTH_CHARCOAL,
          {Vec3(0, -0.225f, 0)});
  AddPart(t, "Bulb", Shapes::Sphere(0.07f, 10, 8), ContentMaterials::Glowing(Palette::LIGHT_GLOW),
          {Vec3(0, -0.5f, 0)});
  return root;
}

GameObject& Wallpaper(Transform& parent, float width, float height) {
  GameObject& root = Root("Wallpaper", parent);
  Transform& t = root.transform();
  // Soft vertical stripes just in front of the wall, above the skirting.
  const int stripes = static_cast<int>(width / 0.4f);
  // The width must be at least 0.4, or the stripe count is zero and this divides by it. Stretching
  // the step makes the stripes fill the wall: a width of 4.2 gives 10 stripes of 0.42.
  const float step = width / static_cast<float>(stripes);
  // Only even stripes are built; the bare wall between them serves as the other colour.
  for (int i = 0; i < stripes; i += 2)
    Box(t, "Stripe", Vec3(step, height, 0.01f), Palette::Shade(Palette::WALL_PEACH, 1.05f),
        Vec3(-width * 0.5f + step * (static_cast<float>(i) + 0.5f), height * 0.5f, 0.005f));
  return root;
}

GameObject& FairyLights(Transform& parent, float width) {
  GameObject& root = Root("FairyLights", parent);
  Transform& t = root.transform();
  constexpr int N = 17;
  const Color colours[] = {Palette::CLOTH_YELLOW, Palette::CLOTH_PINK, Palette::SCREEN_GLOW,
                           Palette::CLOTH_GREEN};
  for (int i = 0; i < N; ++i) {
    // Dividing by N - 1 puts the first light at u = 0 and the last at u = 1, so the string spans
    // the full width.
    const float u = static_cast<float>(i) / static_cast<float>(N - 1);
    const float x = -width * 0.5f + width * u;
    // Two sagging loops.
    const float sag = 0.18f * std::sin(u * 6.2831853f * 1.0f - 1.5707963f) - 0.18f;
    AddPart(t, "Light", Shapes::Sphere(0.045f, 8, 6), ContentMaterials::Glowing(colours[i % 4]),
            {Vec3(x, sag * 0.5f, 0.03f)});
  }
  return root;
}

GameObject& Vase(Transform& parent) {
  GameObject& root = Root("Vase", parent);
  Transform& t = root.transform();
  AddPart(t, "Vase", Shapes::Cylinder(0.05f, 0.16f, 12), Palette::SKY_DEEP, {Vec3(0, 0.08f, 0)});
  const Color petals[] = {Palette::CLOTH_RED, Palette::CLOTH_YELLOW, Palette::CLOTH_PINK};
  for (int i = 0; i < 3; ++i) {
    // Flower heads sit at x = -0.05, 0 and 0.05, while the stems are drawn in to 0.6 of that, 0.03
    // at most, to stay inside the vase's radius of 0.05.
    const float x = -0.05f + 0.05f * static_cast<float>(i);
    AddPart(t, "Stem", Shapes::Cylinder(0.006f, 0.16f, 5), Palette::LEAF_DARK,
            {Vec3(x * 0.6f, 0.22f, 0)});
    AddPart(t, "Flower", Shapes::Sphere(0.04f, 8, 6), petals[i], {Vec3(x, 0.31f, 0)});
  }
  return root;
}

GameObject& Cat(Transform& parent) {
  GameObject& root = Root("Cat", parent);
  Transform& t = root.transform();
  const Color fur = Palette::CLOTH_ORANGE;
  // Curled up asleep.
  AddPart(t, "Body", Shapes::Sphere(0.2f, 14, 9), fur,
          {Vec3(0, 0.12f, 0), Vec3(0), Vec3(1.3f, 0.65f, 1.0f)});
  AddPart(t, "Head", Shapes::Sphere(0.11f, 12, 8), fur, {Vec3(0.2f, 0.14f, 0.1f)});
  // The ears sit 0.07 to either side of the head's centre at z = 0.1, so moving the head means
  // moving these values too.
  for (float sz : {0.03f, 0.17f})
    AddPart(t, "Ear", Shapes::Cone(0.04f, 0.08f, 6), Palette::Shade(fur, 0.85f),
            {Vec3(0.22f, 0.25f, sz)});
  AddPart(t, "Tail", Shapes::Torus(0.17f, 0.035f, 14, 6), Palette::Shade(fur, 0.9f),
          {Vec3(-0.05f, 0.05f, 0.05f), Vec3(0), Vec3(1.0f, 0.5f, 1.0f)});
  return root;
}

}  // namespace mischief::TownFurniture
