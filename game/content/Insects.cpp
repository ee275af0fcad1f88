/*
 * Makes each insect in two forms: a small 3D model put together from cached primitive meshes, and
 * a flat picture painted from above. The public functions turn the enum value into an index for
 * parallel tables of names, model builders and painters, so a new insect needs an entry at the
 * same place in each of them and a higher INSECT_COUNT. Models are built anew on every call, while
 * pictures are painted on first request and kept in function statics. Both forms take their main
 * colours from the same constants.
 */
#include "game/content/Insects.h"

#include <iterator>
#include <memory>

#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"

namespace mischief {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
using namespace Shapes2D;

const Color ROACH{0.45f, 0.25f, 0.12f, 1.0f};
const Color SPIDER{0.16f, 0.14f, 0.20f, 1.0f};
const Color LADYBIRD{0.92f, 0.16f, 0.14f, 1.0f};
const Color CATERPILLAR{0.45f, 0.82f, 0.25f, 1.0f};
const Color DARK{0.10f, 0.09f, 0.10f, 1.0f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

eng::Sprite Done(VectorPainter& p) {
  eng::Sprite s;
  s.texture = p.texture();
  return s;
}

// Pictures seen from above, head up.
eng::Sprite DrawRoach() {
  VectorPainter p(128);
  // Legs go down before the body, because later fills cover earlier ones and the body then hides
  // where they join. The factor s mirrors each leg about x 0.5: the feet land at x 0.12 and 0.88.
  for (float y : {0.40f, 0.55f, 0.70f})
    for (float s : {-1.0f, 1.0f})
      p.Fill(
          Stroke({{0.5f, y}, {0.5f + s * 0.30f, y + 0.05f}, {0.5f + s * 0.38f, y + 0.16f}}, 0.035f),
          DARK);
  p.Fill(Stroke({{0.46f, 0.22f}, {0.30f, 0.04f}}, 0.025f), DARK);
  p.Fill(Stroke({{0.54f, 0.22f}, {0.70f, 0.04f}}, 0.025f), DARK);
  p.Fill(Ellipse({0.5f, 0.60f}, {0.20f, 0.30f}), ROACH);
  p.Fill(Stroke({{0.5f, 0.36f}, {0.5f, 0.88f}}, 0.02f), Palette::Shade(ROACH, 0.6f));
  p.Fill(Ellipse({0.5f, 0.26f}, {0.13f, 0.09f}), Palette::Shade(ROACH, 0.7f));
  p.Fill(Ellipse({0.44f, 0.50f}, {0.05f, 0.12f}), Color(1, 1, 1, 0.3f));
  return Done(p);
}

eng::Sprite DrawSpider() {
  VectorPainter p(128);
  for (int i = 0; i < 4; ++i)
    for (float s : {-1.0f, 1.0f}) {
      const float y = 0.40f + 0.09f * static_cast<float>(i);
      // The lift runs from 0.18 for i = 0 to -0.18 for i = 3, so the front feet end at y 0.34 and
      // the rear ones at 0.97, fanned out from one shared point on the body.
      const float lift = (1.5f - static_cast<float>(i)) * 0.12f;
      p.Fill(Stroke({{0.5f, 0.52f},
                     {0.5f + s * 0.28f, y - lift - 0.05f},
                     {0.5f + s * 0.42f, y - lift + 0.12f}},
                    0.04f),
             SPIDER);
    }
  p.Fill(Circle({0.5f, 0.62f}, 0.20f), SPIDER);
  p.Fill(Circle({0.5f, 0.36f}, 0.12f), SPIDER);
  for (float s : {-1.0f, 1.0f}) {
    p.Fill(Circle({0.5f + s * 0.05f, 0.34f}, 0.04f), WHITE);
    p.Fill(Circle({0.5f + s * 0.05f, 0.33f}, 0.018f), DARK);
  }
  p.Fill(Circle({0.44f, 0.56f}, 0.05f), Color(1, 1, 1, 0.25f));
  return Done(p);
}

eng::Sprite DrawLadybird() {
  VectorPainter p(128);
  for (float y : {0.45f, 0.60f, 0.75f})
    for (float s : {-1.0f, 1.0f})
      p.Fill(Stroke({{0.5f, y}, {0.5f + s * 0.36f, y + 0.04f}}, 0.035f), DARK);
  p.Fill(Circle({0.5f, 0.30f}, 0.14f), DARK);
  // The shell starts at y 0.30, the height of the head's centre, so painting it second covers the
  // lower part of the head.
  p.Fill(Circle({0.5f, 0.58f}, 0.28f), LADYBIRD);
  p.Fill(Stroke({{0.5f, 0.32f}, {0.5f, 0.86f}}, 0.03f), DARK);
  for (Vec2 d : {Vec2(0.38f, 0.50f), Vec2(0.62f, 0.50f), Vec2(0.36f, 0.68f), Vec2(0.64f, 0.68f)})
    p.Fill(Circle(d, 0.055f), DARK);
  for (float s : {-1.0f, 1.0f}) p.Fill(Circle({0.5f + s * 0.06f, 0.24f}, 0.03f), WHITE);
  p.Fill(Circle({0.40f, 0.44f}, 0.045f), Color(1, 1, 1, 0.35f));
  return Done(p);
}

eng::Sprite DrawCaterpillar() {
  VectorPainter p(128);
  const Vec2 seg[] = {{0.28f, 0.80f}, {0.38f, 0.70f}, {0.48f, 0.62f},
                      {0.58f, 0.52f}, {0.64f, 0.40f}, {0.62f, 0.26f}};
  // Runs from tail to head, each circle overlapping the one before, so the head must stay last in
  // seg to lie on top.
  for (size_t i = 0; i < std::size(seg); ++i) {
    const bool head = i + 1 == std::size(seg);
    p.Fill(Circle(seg[i], head ? 0.13f : 0.11f),
           i % 2 ? CATERPILLAR : Palette::Shade(CATERPILLAR, 0.85f));
  }
  const Vec2 h = seg[std::size(seg) - 1];
  for (float s : {-1.0f, 1.0f}) {
    p.Fill(Circle(h + Vec2(s * 0.05f, -0.02f), 0.035f), WHITE);
    p.Fill(Circle(h + Vec2(s * 0.05f, -0.02f), 0.016f), DARK);
    p.Fill(Stroke({h + Vec2(s * 0.05f, -0.10f), h + Vec2(s * 0.10f, -0.20f)}, 0.025f), DARK);
  }
  // With y pointing down, angles 20 to 160 pass through the bottom of the ellipse, which makes the
  // mouth a smile.
  p.Fill(Arc(h + Vec2(0, 0.03f), {0.05f, 0.035f}, 20, 160, 0.022f), DARK);
  return Done(p);
}

void Roach(eng::Transform& t) {
  AddPart(t, "Body", Shapes::Sphere(0.05f), ROACH,
          {Vec3(0, 0.03f, 0), Vec3(0), Vec3(0.8f, 0.45f, 1.5f)});
  AddPart(t, "Head", Shapes::Sphere(0.025f), Palette::Shade(ROACH, 0.7f), {Vec3(0, 0.03f, 0.075f)});
  for (float s : {-1.0f, 1.0f}) {
    AddPart(t, "Feeler", Shapes::Cylinder(0.004f, 0.09f), DARK,
            {Vec3(s * 0.02f, 0.05f, 0.12f), Vec3(70, s * 25.0f, 0)});
    for (float z : {-0.03f, 0.0f, 0.03f})
      AddPart(t, "Leg", Shapes::Cylinder(0.005f, 0.06f), DARK,
              {Vec3(s * 0.045f, 0.015f, z), Vec3(0, 0, s * 65.0f)});
  }
}

void Spider(eng::Transform& t) {
  AddPart(t, "Body", Shapes::Sphere(0.045f), SPIDER, {Vec3(0, 0.045f, -0.02f)});
  AddPart(t, "Head", Shapes::Sphere(0.028f), SPIDER, {Vec3(0, 0.04f, 0.04f)});
  for (float s : {-1.0f, 1.0f}) {
    AddPart(t, "Eye", Shapes::Sphere(0.01f), Palette::CLOTH_WHITE,
            {Vec3(s * 0.012f, 0.055f, 0.064f)});
    for (float z : {-0.04f, -0.015f, 0.01f, 0.035f})
      AddPart(t, "Leg", Shapes::Cylinder(0.005f, 0.09f), SPIDER,
              {Vec3(s * 0.05f, 0.04f, z), Vec3(0, 0, s * 55.0f)});
  }
}

void Ladybird(eng::Transform& t) {
  AddPart(t, "Shell", Shapes::SphereCap(0.05f, 0.0f), LADYBIRD, {Vec3(0, 0.01f, 0)});
  AddPart(t, "Head", Shapes::Sphere(0.025f), DARK, {Vec3(0, 0.02f, 0.05f)});
  // The centres lie about 0.043 from the middle of the shell, inside its 0.05 radius, so the 0.011
  // spheres break the surface as low bumps.
  for (Vec3 d : {Vec3(-0.022f, 0.045f, 0.01f), Vec3(0.022f, 0.045f, 0.01f),
                 Vec3(-0.02f, 0.04f, -0.025f), Vec3(0.02f, 0.04f, -0.025f)})
    AddPart(t, "Spot", Shapes::Sphere(0.011f), DARK, {d});
}

void Caterpillar(eng::Transform& t) {
  for (int i = 0; i < 5; ++i) {
    // Centres 0.035 apart are closer than the 0.05 diameter, so the segments overlap; odd ones sit
    // 0.008 higher for a wavy back.
    const float z = -0.08f + 0.035f * static_cast<float>(i);
    AddPart(t, "Segment", Shapes::Sphere(0.025f),
            i % 2 ? CATERPILLAR : Palette::Shade(CATERPILLAR, 0.85f),
            {Vec3(0, 0.025f + 0.008f * (i % 2), z)});
  }
  AddPart(t, "Head", Shapes::Sphere(0.03f), CATERPILLAR, {Vec3(0, 0.035f, 0.10f)});
  for (float s : {-1.0f, 1.0f})
    AddPart(t, "Eye", Shapes::Sphere(0.008f), DARK, {Vec3(s * 0.012f, 0.045f, 0.128f)});
}
}  // namespace

const char* InsectName(Insect insect) {
  static const char* const NAMES[] = {"Cockroach", "Spider", "Ladybird", "Caterpillar"};
  // The enum value is the index, so only named enumerators may be passed.
  return NAMES[static_cast<int>(insect)];
}

eng::GameObject& BuildInsect(Insect insect, eng::Transform& parent) {
  eng::GameObject& go = eng::GameObject::Create(InsectName(insect), &parent);
  static void (*const MODELS[])(eng::Transform&) = {&Roach, &Spider, &Ladybird, &Caterpillar};
  MODELS[static_cast<int>(insect)](go.transform());
  return go;
}

const eng::Sprite& InsectPicture(Insect insect) {
  static eng::Sprite (*const DRAW[])() = {&DrawRoach, &DrawSpider, &DrawLadybird, &DrawCaterpillar};
  static eng::Sprite pictures[INSECT_COUNT];
  static bool drawn[INSECT_COUNT] = {};
  const int i = static_cast<int>(insect);
  // The flag is set after the painter returns, so a painter that throws is tried again next time.
  // Callers get a reference into the static array, which stays valid between calls.
  if (!drawn[i]) pictures[i] = DRAW[i](), drawn[i] = true;
  return pictures[i];
}

}  // namespace mischief
