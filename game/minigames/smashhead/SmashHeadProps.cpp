/*
 * Builds the prank's props out of simple mesh parts. Each builder makes an empty child under the
 * given parent, hangs the parts on it and returns it, so a caller can move, hide or reparent the
 * whole prop through one object. The two held tools share the same handle and differ in what sits
 * at its far end. The dung pile is an object of its own within the shovel, which lets the manager
 * take it off the blade and leave it on a head.
 */
#include "game/minigames/smashhead/SmashHeadProps.h"

#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::smashhead::SmashHeadProps {

namespace {
using eng::Color;
using eng::Vec3;

const Color DUNG{0.47f, 0.29f, 0.15f, 1.0f};
const Color MALLET_RED{0.9f, 0.22f, 0.2f, 1.0f};

eng::Transform& Child(const char* name, eng::Transform& parent, Vec3 at = Vec3(0)) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// The cylinder is 0.72 long and centred at y = -0.26, so it runs from 0.10 above the grip down to
// -0.62, the point where Hammer centres its head.
void Handle(eng::Transform& t) {
  // The grip is the origin: a little of the handle sticks out behind the fist.
  AddPart(t, "Handle", Shapes::Cylinder(0.032f, HANDLE_LENGTH + 0.1f, 10), Palette::WOOD_LIGHT,
          {Vec3(0, -HANDLE_LENGTH / 2 + 0.05f, 0)});
}
}  // namespace

eng::GameObject& Hammer(eng::Transform& parent) {
  eng::Transform& t = Child("Hammer", parent);
  Handle(t);
  // The head lies across the handle's end, its faces toward +z and -z.
  const Vec3 end(0, -HANDLE_LENGTH, 0);
  // A quarter turn about x lays the cylinder's long axis along z.
  const Vec3 across(90, 0, 0);
  AddPart(t, "MalletHead", Shapes::Cylinder(0.14f, 0.36f, 18), MALLET_RED, {end, across});
  // The bands are slightly wider than the head (0.145 against 0.14) so they show around it, and
  // they end at 0.17, just short of its faces at 0.18.
  for (float z : {-0.15f, 0.15f})
    AddPart(t, "MalletBand", Shapes::Cylinder(0.145f, 0.04f, 18), Palette::CLOTH_WHITE,
            {end + Vec3(0, 0, z), across});
  return t.gameObject();
}

eng::GameObject& DungPile(eng::Transform& parent, const char* name) {
  eng::Transform& t = Child(name, parent);
  const Color shade = Palette::Shade(DUNG, 0.85f);
  AddPart(t, "Swirl", Shapes::Torus(0.085f, 0.05f, 18, 8), DUNG,
          {Vec3(0, 0.05f, 0), Vec3(0), Vec3(1, 1.3f, 1)});
  AddPart(t, "Swirl", Shapes::Torus(0.062f, 0.045f, 16, 8), shade,
          {Vec3(0, 0.12f, 0), Vec3(0), Vec3(1, 1.3f, 1)});
  AddPart(t, "Swirl", Shapes::Sphere(0.055f, 12, 8), DUNG, {Vec3(0, 0.18f, 0)});
  AddPart(t, "Tip", Shapes::Cone(0.035f, 0.08f, 10), shade, {Vec3(0, 0.23f, 0), Vec3(0, 0, 12)});
  return t.gameObject();
}

Shovel DungShovel(eng::Transform& parent) {
  eng::Transform& t = Child("Shovel", parent);
  Handle(t);
  // The blade at the handle's end faces +z; the pile sits on its face.
  const Vec3 end(0, -HANDLE_LENGTH - 0.1f, 0);
  // The blade is centred 0.1 past the handle's end and is 0.3 tall, so its upper edge is at -0.57
  // and overlaps the handle by 0.05, leaving no gap.
  AddPart(t, "Blade", Shapes::RoundedBox(Vec3(0.26f, 0.3f, 0.03f), 0.012f), Palette::METAL, {end});
  Shovel s;
  s.shovel = &t.gameObject();
  eng::GameObject& pile = DungPile(t, "ShitPiece");
  // The blade's face is 0.015 from its centre, so 0.02 puts the pile's foot just in front of it.
  pile.transform().SetLocalPosition(end + Vec3(0, 0, 0.02f));
  pile.transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // standing on the blade's face
  pile.transform().SetLocalScale(Vec3(1.3f));
  s.piece = &pile;
  return s;
}

eng::GameObject& HitGuideRing(eng::Transform& parent, float radius) {
  // Lifted to 0.03, above the painted mark at 0.012, so the two don't share a plane when they
  // overlap.
  eng::Transform& t = Child("HitGuide", parent, Vec3(0, 0.03f, 0));
  AddPart(t, "Ring", Shapes::Torus(radius, 0.035f, 28, 8),
          ContentMaterials::Glowing(Palette::CLOTH_YELLOW), {Vec3(0), Vec3(0), Vec3(1, 0.4f, 1)});
  AddPart(t, "Glow", Shapes::Cylinder(radius, 0.01f, 28),
          ContentMaterials::Transparent(Color(1.0f, 0.9f, 0.3f, 0.35f)));
  return t.gameObject();
}

eng::GameObject& GroundMark(eng::Transform& parent, float radius) {
  eng::Transform& t = Child("Mark", parent, Vec3(0, 0.012f, 0));
  const Color paint(1.0f, 1.0f, 1.0f, 0.75f);
  AddPart(t, "MarkRing", Shapes::Torus(radius, 0.022f, 28, 6), ContentMaterials::Transparent(paint),
          {Vec3(0), Vec3(0), Vec3(1, 0.3f, 1)});
  // Two bars turned 45 degrees either way make an X. At 1.2 times the radius in length, each
  // reaches 0.6 of the way to the ring.
  for (float yaw : {45.0f, -45.0f})
    AddPart(t, "MarkCross", Shapes::Box(Vec3(radius * 1.2f, 0.004f, 0.04f)),
            ContentMaterials::Transparent(paint), {Vec3(0), Vec3(0, yaw, 0)});
  return t.gameObject();
}

}  // namespace mischief::smashhead::SmashHeadProps
