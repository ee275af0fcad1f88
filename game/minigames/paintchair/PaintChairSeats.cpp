/*
 * Builds the three seat models from simple shapes, each as a root with its parts and one separate
 * paintable top. RectTop and DiscTop make the flat top meshes, whose texture coordinates follow x
 * and z so that a hit converts directly into a coverage cell. Top, Solid and Under add the parts
 * and decide which of them carry colliders, and BuildSeat maps an index to a builder. Each builder
 * places its parts downwards or upwards from SEAT_TOP, so the three seats share one sitting
 * height.
 */
#include "game/minigames/paintchair/PaintChairSeats.h"

#include <cmath>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::paintchair {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
constexpr float PI = std::numbers::pi_v<float>;
// The texture is square even on an oblong top: the kitchen chair's 0.48 x 0.44 m gives texels of
// about 1.9 x 1.7 mm.
constexpr int TOP_TEXELS = 256;

}  // namespace

std::shared_ptr<eng::Mesh> RectTop(float w, float d) {
  // The size is part of the key, since a mesh is shared by key. std::to_string keeps six decimals,
  // so sizes that differ by less than that would share one mesh.
  return CachedMesh("paintchair:top:" + std::to_string(w) + ":" + std::to_string(d), [w, d] {
    eng::MeshBuilder b;
    b.AddGrid(6, 6, [w, d](float u, float v, Vec3& p, Vec3& n) {
      // u = 0 lies at -w/2 and u = 1 at +w/2, which centres the top on its origin.
      p = Vec3((u - 0.5f) * w, 0.0f, (v - 0.5f) * d);
      n = eng::VEC3_UP;
    });
    return b.Build("SeatTop");
  });
}

std::shared_ptr<eng::Mesh> DiscTop(float r) {
  return CachedMesh("paintchair:disc:" + std::to_string(r), [r] {
    eng::MeshBuilder b;
    constexpr int RINGS = 6, SEGMENTS = 32;
    // Maps the disc's bounding square to 0..1: x = -r gives 0, the centre 0.5, x = r gives 1. Even
    // the corner cells of the 5 x 5 coverage grid hold some disc, as (0.2, 0.2) lies 0.42 from the
    // centre, inside the radius of 0.5.
    auto uvOf = [r](const Vec3& p) { return Vec2(p.x / (2 * r) + 0.5f, p.z / (2 * r) + 0.5f); };
    const uint32_t centre = b.AddVertex(Vec3(0.0f), eng::VEC3_UP, Vec2(0.5f));
    for (int ring = 1; ring <= RINGS; ++ring)
      for (int s = 0; s < SEGMENTS; ++s) {
        const float a = 2.0f * PI * static_cast<float>(s) / SEGMENTS;
        const float rr = r * static_cast<float>(ring) / RINGS;
        const Vec3 p(rr * std::cos(a), 0.0f, rr * std::sin(a));
        b.AddVertex(p, eng::VEC3_UP, uvOf(p));
      }
    // Vertex 0 is the centre, so ring 1 starts at 1 and ring 2 at 33: at(2, 5) is 38. The modulo
    // closes each ring by returning s = 32 to its first vertex; no doubled seam is needed because
    // the coordinates come from the position, not the angle.
    auto at = [](int ring, int s) {
      return static_cast<uint32_t>(1 + (ring - 1) * SEGMENTS + (s % SEGMENTS));
    };
    // A fan of triangles joins the centre to ring 1; quads then join each ring to the next.
    for (int s = 0; s < SEGMENTS; ++s) b.AddTriangle(centre, at(1, s), at(1, s + 1));
    for (int ring = 1; ring < RINGS; ++ring)
      for (int s = 0; s < SEGMENTS; ++s)
        b.AddQuad(at(ring, s), at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s));
    return b.Build("SeatTop");
  });
}

namespace {
// The top that counts: its own texture in the seat's colour, its mesh collider from the mesh.
eng::PaintableSurface& Top(eng::Transform& seat, std::shared_ptr<eng::Mesh> mesh,
                           const Color& colour, float y) {
  eng::GameObject& go = eng::GameObject::Create("SeatTop", &seat);
  go.transform().SetLocalPosition(Vec3(0.0f, y, 0.0f));
  go.tag = "Target";
  auto mat = eng::Material::Create(eng::Shaders::LIT);
  go.AddComponent<eng::MeshRenderer>(std::move(mesh), mat);
  auto& surface = go.AddComponent<eng::PaintableSurface>();
  surface.width = surface.height = TOP_TEXELS;
  surface.fill = colour;
  return surface;
}

// A visible part that also stops the finger's ray.
void Solid(eng::Transform& parent, const char* name, Vec3 size, const Color& colour, Vec3 at,
           float radius = 0.0f) {
  // The radius rounds only the drawn mesh; the collider remains the full box.
  auto mesh = radius > 0.0f ? Shapes::RoundedBox(size, radius) : Shapes::Box(size);
  eng::MeshRenderer& r = AddPart(parent, name, mesh, colour, {at});
  r.gameObject().AddComponent<eng::BoxCollider>().SetSize(size);
}

// The body right under the top: its collider stops short of the top by a few centimetres, as
// a box's ray test may report its face a few millimetres early and so steal hits from the top.
void Under(eng::Transform& parent, const char* name, Vec3 size, const Color& colour, Vec3 at,
           float radius) {
  constexpr float GAP = 0.03f;
  eng::MeshRenderer& r = AddPart(parent, name, Shapes::RoundedBox(size, radius), colour, {at});
  auto& box = r.gameObject().AddComponent<eng::BoxCollider>();
  // The box loses GAP in height and its centre drops by half of that, so only the upper face
  // moves. A 0.06 slab spans -0.03..0.03 and its collider -0.03..0.
  box.SetSize(Vec3(size.x, size.y - GAP, size.z));
  box.SetCenter(Vec3(0.0f, -GAP * 0.5f, 0.0f));
}

eng::GameObject& Root(const char* name, eng::Transform& parent) {
  return eng::GameObject::Create(name, &parent);
}
}  // namespace

Seat BuildKitchenChair(eng::Transform& parent) {
  eng::GameObject& root = Root("KitchenChair", parent);
  eng::Transform& t = root.transform();
  constexpr float W = 0.5f, D = 0.46f, SLAB = 0.06f;
  const Color wood = Palette::WOOD_LIGHT, dark = Palette::WOOD;
  Under(t, "SeatSlab", Vec3(W, SLAB, D), dark, Vec3(0, SEAT_TOP - SLAB * 0.5f, 0), 0.015f);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      // The legs reach from the floor to the slab's underside: 0.42 - 0.06 = 0.36 high, centred at
      // 0.18.
      const float h = SEAT_TOP - SLAB;
      Solid(t, "Leg", Vec3(0.05f, h, 0.05f), dark,
            Vec3(sx * (W * 0.5f - 0.05f), h * 0.5f, sz * (D * 0.5f - 0.05f)));
    }
  // The back at +z, away from the camera: two posts, a rail and two slats.
  for (float sx : {-1.0f, 1.0f})
    Solid(t, "Post", Vec3(0.05f, 0.5f, 0.05f), dark,
          Vec3(sx * (W * 0.5f - 0.04f), SEAT_TOP + 0.25f, D * 0.5f - 0.03f));
  Solid(t, "Rail", Vec3(W, 0.12f, 0.05f), dark, Vec3(0, SEAT_TOP + 0.46f, D * 0.5f - 0.03f), 0.02f);
  for (float sx : {-0.1f, 0.1f})
    Solid(t, "Slat", Vec3(0.06f, 0.3f, 0.03f), wood, Vec3(sx, SEAT_TOP + 0.24f, D * 0.5f - 0.03f));
  // The top is 1 cm smaller on each side, to stay on the flat of the rounded slab, and floats 2 mm
  // above it so that the two faces do not flicker through each other.
  eng::PaintableSurface& top = Top(t, RectTop(W - 0.02f, D - 0.02f), wood, SEAT_TOP + 0.002f);
  return {&root, &top};
}

Seat BuildStool(eng::Transform& parent) {
  eng::GameObject& root = Root("Stool", parent);
  eng::Transform& t = root.transform();
  constexpr float R = 0.25f, CUSHION = 0.08f;
  const Color cushion = Palette::CLOTH_RED;
  eng::MeshRenderer& pad = AddPart(t, "Cushion", Shapes::Cylinder(R, CUSHION, 32), cushion,
                                   {Vec3(0, SEAT_TOP - CUSHION * 0.5f, 0)});
  auto& padBox = pad.gameObject().AddComponent<eng::BoxCollider>();
  // A square box stands in for the round cushion. As in Under, it stops 3 cm below the cushion's
  // upper face: 0.05 high instead of 0.08, with the centre lowered by 0.015.
  padBox.SetSize(Vec3(R * 1.6f, CUSHION - 0.03f, R * 1.6f));
  padBox.SetCenter(Vec3(0.0f, -0.015f, 0.0f));
  const float legH = SEAT_TOP - CUSHION;
  for (int i = 0; i < 3; ++i) {
    // Legs at 90, 210 and 330 degrees, so the first one is at the back (+z).
    const float a = 2.0f * PI * static_cast<float>(i) / 3.0f + PI / 2.0f;
    const Vec3 foot(0.8f * R * std::cos(a), 0.0f, 0.8f * R * std::sin(a));
    const Vec3 top(0.5f * R * std::cos(a), legH, 0.5f * R * std::sin(a));
    // Each leg leans inwards, from 0.2 off the axis at the floor to 0.125 under the cushion. The
    // cylinder is made to the slanted length, about 0.348 for a height of 0.34, then centred
    // between its ends and turned from upright onto dir.
    const Vec3 dir = top - foot;
    const float len = glm::length(dir);
    AddPart(t, "Leg", Shapes::Cylinder(0.022f, len, 10), Palette::METAL,
            {(foot + top) * 0.5f, eng::ToEuler(eng::FromToRotation(eng::VEC3_UP, dir / len))});
  }
  // At this height the slanted legs are about 0.165 off the axis, so a ring of 0.155 touches their
  // inner sides.
  AddPart(t, "FootRing", Shapes::Torus(0.62f * R, 0.014f, 24, 6), Palette::METAL,
          {Vec3(0, 0.16f, 0)});
  eng::PaintableSurface& top =
      Top(t, DiscTop(R - 0.01f), Palette::Shade(cushion, 1.05f), SEAT_TOP + 0.002f);
  return {&root, &top};
}

Seat BuildOfficeChair(eng::Transform& parent) {
  eng::GameObject& root = Root("OfficeChair", parent);
  eng::Transform& t = root.transform();
  constexpr float W = 0.52f, D = 0.48f, PAD = 0.09f;
  const Color fabric = Palette::CLOTH_BLUE, frame = Palette::CLOTH_CHARCOAL;
  Under(t, "Pad", Vec3(W, PAD, D), Palette::Shade(fabric, 0.85f), Vec3(0, SEAT_TOP - PAD * 0.5f, 0),
        0.035f);
  // Spans 0.06 to 0.33, from the spokes up to the pad's underside.
  AddPart(t, "Lift", Shapes::Cylinder(0.035f, SEAT_TOP - PAD - 0.06f, 12), Palette::METAL,
          {Vec3(0, (SEAT_TOP - PAD) * 0.5f + 0.03f, 0)});
  for (int i = 0; i < 5; ++i) {
    const float a = 360.0f * static_cast<float>(i) / 5.0f + 90.0f;
    const float rad = a * PI / 180.0f;
    // The yaw is -a because a positive yaw turns +x towards -z, while cos and sin here run from +x
    // towards +z. Centred 0.13 out and 0.26 long, the spoke reaches from the axis to its wheel.
    AddPart(t, "Spoke", Shapes::Box(Vec3(0.26f, 0.035f, 0.05f)), frame,
            {Vec3(0.13f * std::cos(rad), 0.07f, 0.13f * std::sin(rad)), Vec3(0, -a, 0)});
    AddPart(t, "Wheel", Shapes::Sphere(0.035f, 10, 6), frame,
            {Vec3(0.26f * std::cos(rad), 0.035f, 0.26f * std::sin(rad))});
  }
  Solid(t, "Back", Vec3(W - 0.04f, 0.5f, 0.08f), Palette::Shade(fabric, 0.85f),
        Vec3(0, SEAT_TOP + 0.36f, D * 0.5f + 0.02f), 0.04f);
  // Bridges the gap between the pad's underside at 0.33 and the back, which begins at 0.53.
  AddPart(t, "BackStem", Shapes::Box(Vec3(0.06f, 0.22f, 0.03f)), frame,
          {Vec3(0, SEAT_TOP + 0.02f, D * 0.5f + 0.03f)});
  for (float sx : {-1.0f, 1.0f}) {
    // No collider: the arms stand beside the top, and paint may reach in under them.
    AddPart(t, "Armrest", Shapes::RoundedBox(Vec3(0.06f, 0.04f, 0.3f), 0.015f), frame,
            {Vec3(sx * (W * 0.5f + 0.02f), SEAT_TOP + 0.2f, 0.02f)});
    AddPart(t, "ArmPost", Shapes::Box(Vec3(0.03f, 0.2f, 0.03f)), frame,
            {Vec3(sx * (W * 0.5f + 0.02f), SEAT_TOP + 0.09f, 0.08f)});
  }
  // A margin of 3 cm on each side keeps the top off the pad's rounded edge.
  eng::PaintableSurface& top = Top(t, RectTop(W - 0.06f, D - 0.06f), fabric, SEAT_TOP + 0.002f);
  return {&root, &top};
}

Seat BuildSeat(int index, eng::Transform& parent) {
  switch (index) {
    case 1:
      return BuildStool(parent);
    case 2:
      return BuildOfficeChair(parent);
    // Index 0 comes here, and so would any index outside the range.
    default:
      return BuildKitchenChair(parent);
  }
}

}  // namespace mischief::paintchair
