/*
 * Makes a treasure twice over in code: as a small model for the character's body and as a painted
 * picture for its button. HideTreasure joins the two: it builds the model under the joint, adds a
 * collider, gives the item its icon and moves the whole object to the given layer. Model and
 * picture take their main colours from the same constants, so the player can match them. A new
 * kind needs a case in Icon, BuildModel and TreasureName.
 */
#include "game/minigames/treasurehunt/TreasureItems.h"

#include <map>
#include <memory>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"
#include "game/toolkit/SetLayerRecursively.h"

namespace mischief::treasurehunt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace S2 = Shapes2D;

constexpr int ICON = 128;
// Used in the pictures only, for borders and for dark details such as the watch hands.
const Color OUTLINE{0.16f, 0.14f, 0.20f, 1.0f};
const Color LEATHER{0.55f, 0.33f, 0.18f, 1.0f};
const Color GOLD{1.0f, 0.80f, 0.22f, 1.0f};
const Color CANDY{1.0f, 0.42f, 0.68f, 1.0f};
const Color DUCK{1.0f, 0.85f, 0.15f, 1.0f};
const Color BEAK{1.0f, 0.5f, 0.1f, 1.0f};
// Partly see-through, so the candy's pink shows under the highlight.
const Color SHINE{1.0f, 1.0f, 1.0f, 0.6f};

// Paints a kind's picture on the first request and keeps it in the static map, so items of one
// kind share a texture. Coordinates are fractions of the picture with y running down: the duck's
// head at 0.36 sits above its body at 0.66.
std::shared_ptr<eng::Texture> Icon(Treasure kind) {
  static std::map<Treasure, std::shared_ptr<eng::Texture>> cache;
  auto& slot = cache[kind];
  if (slot) return slot;
  VectorPainter p(ICON);
  // The border is what the larger dark shape leaves showing around the smaller fill: for the
  // wallet 0.16 - 0.12 = 0.04, about 5 of the 128 pixels. Later fills cover earlier ones, so the
  // order of the calls matters.
  auto outlined = [&p](const Shape& outline, const Shape& fill, const Color& c) {
    p.Fill(outline, OUTLINE);
    p.Fill(fill, c);
  };
  switch (kind) {
    case Treasure::Wallet:
      outlined(S2::Rect({0.12f, 0.27f}, {0.88f, 0.76f}), S2::Rect({0.16f, 0.31f}, {0.84f, 0.72f}),
               LEATHER);
      p.Fill(S2::Rect({0.52f, 0.42f}, {0.88f, 0.6f}), OUTLINE);
      p.Fill(S2::Circle({0.66f, 0.51f}, 0.05f), GOLD);
      break;
    case Treasure::Phone:
      outlined(S2::Rect({0.3f, 0.1f}, {0.7f, 0.9f}), S2::Rect({0.34f, 0.14f}, {0.66f, 0.86f}),
               Palette::CLOTH_CHARCOAL);
      p.Fill(S2::Rect({0.37f, 0.2f}, {0.63f, 0.76f}), Palette::SCREEN_GLOW);
      p.Fill(S2::Circle({0.5f, 0.81f}, 0.03f), Palette::METAL);
      break;
    case Treasure::Keys:
      outlined(S2::Ring({0.36f, 0.36f}, 0.17f, 0.1f), S2::Ring({0.36f, 0.36f}, 0.17f, 0.05f), GOLD);
      // The shaft starts 0.12 right of and below the ring's centre, about 0.17 along the diagonal,
      // which is right on the ring.
      outlined(S2::Stroke({{0.48f, 0.48f}, {0.82f, 0.82f}}, 0.13f),
               S2::Stroke({{0.48f, 0.48f}, {0.82f, 0.82f}}, 0.08f), GOLD);
      p.Fill(S2::Stroke({{0.68f, 0.68f}, {0.78f, 0.6f}}, 0.06f), GOLD);
      break;
    case Treasure::Watch:
      outlined(S2::Rect({0.38f, 0.08f}, {0.62f, 0.92f}), S2::Rect({0.41f, 0.1f}, {0.59f, 0.9f}),
               Palette::CLOTH_BLUE);
      // Painted after the band, to cover its middle.
      outlined(S2::Circle({0.5f, 0.5f}, 0.22f), S2::Circle({0.5f, 0.5f}, 0.18f), Color(1.0f));
      p.Fill(S2::Stroke({{0.5f, 0.5f}, {0.5f, 0.38f}}, 0.04f), OUTLINE);
      p.Fill(S2::Stroke({{0.5f, 0.5f}, {0.6f, 0.52f}}, 0.04f), OUTLINE);
      break;
    case Treasure::Candy:
      outlined(S2::Polygon({{0.06f, 0.3f}, {0.3f, 0.5f}, {0.06f, 0.7f}}),
               S2::Polygon({{0.1f, 0.36f}, {0.26f, 0.5f}, {0.1f, 0.64f}}), CANDY);
      outlined(S2::Polygon({{0.94f, 0.3f}, {0.7f, 0.5f}, {0.94f, 0.7f}}),
               S2::Polygon({{0.9f, 0.36f}, {0.74f, 0.5f}, {0.9f, 0.64f}}), CANDY);
      // Painted after the wrapper ends: reaching from 0.26 to 0.74, it covers their inner tips at
      // 0.3 and 0.7.
      outlined(S2::Circle({0.5f, 0.5f}, 0.24f), S2::Circle({0.5f, 0.5f}, 0.2f), CANDY);
      p.Fill(S2::Circle({0.43f, 0.42f}, 0.06f), SHINE);
      break;
    case Treasure::Duck:
      outlined(S2::Ellipse({0.5f, 0.66f}, {0.36f, 0.22f}),
               S2::Ellipse({0.5f, 0.66f}, {0.32f, 0.18f}), DUCK);
      outlined(S2::Circle({0.38f, 0.36f}, 0.18f), S2::Circle({0.38f, 0.36f}, 0.14f), DUCK);
      p.Fill(S2::Polygon({{0.2f, 0.36f}, {0.06f, 0.42f}, {0.22f, 0.46f}}), BEAK);
      p.Fill(S2::Circle({0.34f, 0.32f}, 0.035f), OUTLINE);
      break;
  }
  slot = p.texture();
  return slot;
}

void BuildModel(Treasure kind, eng::Transform& t) {
  switch (kind) {
    case Treasure::Wallet:
      AddPart(t, "Leather", Shapes::RoundedBox(Vec3(0.11f, 0.075f, 0.025f), 0.008f), LEATHER);
      // Half sunk in the leather, whose front is at 0.0125.
      AddPart(t, "Clasp", Shapes::Sphere(0.01f, 8, 6), GOLD, {Vec3(0.035f, 0.0f, 0.013f)});
      break;
    case Treasure::Phone:
      AddPart(t, "Body", Shapes::RoundedBox(Vec3(0.07f, 0.13f, 0.012f), 0.008f),
              Palette::CLOTH_CHARCOAL);
      // The screen's front is at 0.005 + 0.002 = 0.007, just beyond the body's 0.006, so the body
      // doesn't hide it.
      AddPart(t, "Screen", Shapes::Box(Vec3(0.058f, 0.105f, 0.004f)), Palette::SCREEN_GLOW,
              {Vec3(0, 0.004f, 0.005f)});
      break;
    case Treasure::Keys:
      AddPart(t, "Ring", Shapes::Torus(0.025f, 0.005f, 16, 6), GOLD, {Vec3(0), Vec3(90, 0, 0)});
      AddPart(t, "KeyA", Shapes::Box(Vec3(0.018f, 0.07f, 0.005f)), GOLD,
              {Vec3(0.02f, -0.05f, 0), Vec3(0, 0, 20)});
      AddPart(t, "KeyB", Shapes::Box(Vec3(0.018f, 0.06f, 0.005f)), Palette::METAL,
              {Vec3(-0.015f, -0.05f, 0.004f), Vec3(0, 0, -15)});
      break;
    case Treasure::Watch:
      // Left unturned, unlike the key ring, the band circles the y axis; the dial sits on its +z
      // side, turned to face outwards.
      AddPart(t, "Band", Shapes::Torus(0.05f, 0.012f, 18, 6), Palette::CLOTH_BLUE);
      AddPart(t, "Dial", Shapes::Cylinder(0.028f, 0.012f, 16), Color(1.0f),
              {Vec3(0, 0.0f, 0.055f), Vec3(90, 0, 0)});
      break;
    case Treasure::Candy:
      AddPart(t, "Sweet", Shapes::Sphere(0.035f, 12, 8), CANDY);
      // One pass a side: s = 1 puts a cone at x = 0.05 turned by 90 degrees, s = -1 its mirror
      // image at -0.05.
      for (float s : {1.0f, -1.0f})
        AddPart(t, "Twist", Shapes::Cone(0.025f, 0.04f, 10), CANDY,
                {Vec3(s * 0.05f, 0, 0), Vec3(0, 0, s * 90.0f)});
      break;
    case Treasure::Duck:
      // Scaled from a ball to half sizes of 0.054, 0.036 and 0.045; the head's lower end at 0.017
      // sinks into it.
      AddPart(t, "Body", Shapes::Sphere(0.045f, 12, 8), DUCK,
              {Vec3(0), Vec3(0), Vec3(1.2f, 0.8f, 1.0f)});
      AddPart(t, "Head", Shapes::Sphere(0.028f, 12, 8), DUCK, {Vec3(0, 0.045f, 0.02f)});
      AddPart(t, "Beak", Shapes::Sphere(0.014f, 8, 6), BEAK,
              {Vec3(0, 0.04f, 0.05f), Vec3(0), Vec3(1.0f, 0.6f, 1.2f)});
      break;
  }
}
}  // namespace

std::string TreasureName(Treasure kind) {
  switch (kind) {
    case Treasure::Wallet:
      return "Wallet";
    case Treasure::Phone:
      return "Phone";
    case Treasure::Keys:
      return "Keys";
    case Treasure::Watch:
      return "Watch";
    case Treasure::Candy:
      return "Candy";
    case Treasure::Duck:
      return "Duck";
  }
  // Reached only by a value outside the enum; such a kind also gets no model parts and an empty
  // picture.
  return "Treasure";
}

// The item's theBtn, foundedEffect and shownLayer keep their defaults here. Detected reads them,
// so they are to be set before it is called.
TreasureItem& HideTreasure(Treasure kind, eng::Transform& joint, const Vec3& at, const Vec3& euler,
                           int layer) {
  eng::GameObject& go = eng::GameObject::Create(TreasureName(kind), &joint);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(euler);
  BuildModel(kind, go.transform());
  auto& col = go.AddComponent<eng::SphereCollider>();
  // One sphere for every kind, 0.11 across like the wallet's width; the phone, 0.13 tall, reaches
  // a little past it.
  col.SetRadius(0.055f);
  // A trigger can be found by the physics without pushing other bodies about.
  col.SetTrigger(true);
  auto& item = go.AddComponent<TreasureItem>();
  item.thumnail.texture = Icon(kind);
  // Comes last, so that the model parts added above move to the layer too.
  SetLayerRecursively(go, layer);
  return item;
}

}  // namespace mischief::treasurehunt
