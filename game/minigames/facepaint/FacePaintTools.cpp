/*
 * Builds the pen, the marker and the brush from simple shapes, each with its ink, line size and a
 * drawn menu picture. A shared helper makes the leaning object, and each builder then stacks its
 * parts upwards along local y from the tip at the origin. Keeping the tip there means that placing
 * the tool places its point, and turning it leaves the point where it is.
 */
#include "game/minigames/facepaint/FacePaintTools.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"

namespace mischief::facepaint {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace S2 = Shapes2D;

constexpr int ICON = 128;
const Color PEN_INK{0.12f, 0.12f, 0.16f, 1.0f};
const Color MARKER_INK{0.92f, 0.16f, 0.22f, 1.0f};
const Color BRUSH_PAINT{0.18f, 0.45f, 0.98f, 1.0f};
const Color OUTLINE{0.16f, 0.14f, 0.20f, 1.0f};
const Vec3 LEAN{0.75f, 1.0f, 0.55f};  // the body's way up from the tip: to the right and down

// A slanted tool on its picture: a body from the lower left to the upper right.
std::shared_ptr<eng::Texture> Picture(const Color& body, const Color& tip, float width,
                                      bool bristles) {
  VectorPainter p(ICON);
  const Vec2 a(0.2f, 0.8f), b(0.8f, 0.2f);
  // Drawn first and 0.06 wider than the body, so what the later shapes leave uncovered becomes the
  // outline.
  p.Fill(S2::Stroke({a, b}, width + 0.06f), OUTLINE);
  // The body starts 28% of the way along, at (0.368, 0.632), leaving the lower left end for the
  // tip.
  p.Fill(S2::Stroke({a + (b - a) * 0.28f, b}, width), body);
  if (bristles) {
    // 0.14 is half of 0.28, which centres the bristles in the tip's part of the line.
    p.Fill(S2::Ellipse(a + (b - a) * 0.14f, Vec2(width * 0.9f)), OUTLINE);
    p.Fill(S2::Ellipse(a + (b - a) * 0.14f, Vec2(width * 0.7f)), tip);
  } else {
    p.Fill(S2::Stroke({a, a + (b - a) * 0.28f}, width * 0.8f), tip);
  }
  // The half-clear white shine goes on last, since it must lie over the body.
  p.Fill(S2::Stroke({a + (b - a) * 0.4f, a + (b - a) * 0.9f}, width * 0.22f),
         Color(1.0f, 1.0f, 1.0f, 0.55f));
  return p.texture();
}

PaintTool& Tool(eng::Transform& parent, const char* name, const Color& ink, float size) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetRotation(eng::FromToRotation(eng::VEC3_UP, glm::normalize(LEAN)));
  auto& tool = go.AddComponent<PaintTool>();
  tool.color = ink;
  tool.size = size;
  return tool;
}
}  // namespace

PaintTool& BuildPen(eng::Transform& parent) {
  PaintTool& tool = Tool(parent, "Pen", PEN_INK, 0.006f);
  eng::Transform& t = tool.transform();
  // The half turn points the cone down; 0.04 high about 0.02, its point sits exactly at the
  // origin.
  AddPart(t, "Tip", Shapes::Cone(0.012f, 0.04f, 12), PEN_INK, {Vec3(0, 0.02f, 0), Vec3(180, 0, 0)});
  AddPart(t, "Barrel", Shapes::Cylinder(0.014f, 0.2f, 12), Palette::CLOTH_WHITE,
          {Vec3(0, 0.14f, 0)});
  // Spans 0.225 to 0.275 and is a little thicker than the barrel, which ends at 0.24, so it closes
  // over the barrel's end.
  AddPart(t, "Cap", Shapes::Cylinder(0.016f, 0.05f, 12), PEN_INK, {Vec3(0, 0.25f, 0)});
  tool.thumnail.texture = Picture(Palette::CLOTH_WHITE, PEN_INK, 0.1f, false);
  return tool;
}

PaintTool& BuildMarker(eng::Transform& parent) {
  PaintTool& tool = Tool(parent, "Marker", MARKER_INK, 0.013f);
  eng::Transform& t = tool.transform();
  AddPart(t, "Nib", Shapes::Cone(0.018f, 0.035f, 12), MARKER_INK,
          {Vec3(0, 0.017f, 0), Vec3(180, 0, 0)});
  AddPart(t, "Body", Shapes::Cylinder(0.026f, 0.2f, 14), MARKER_INK, {Vec3(0, 0.135f, 0)});
  // Just 0.001 thicker than the body, enough to show around it.
  AddPart(t, "Band", Shapes::Cylinder(0.027f, 0.04f, 14), Palette::CLOTH_WHITE, {Vec3(0, 0.2f, 0)});
  tool.thumnail.texture = Picture(MARKER_INK, MARKER_INK, 0.16f, false);
  return tool;
}

PaintTool& BuildBrush(eng::Transform& parent) {
  PaintTool& tool = Tool(parent, "Brush", BRUSH_PAINT, 0.024f);
  eng::Transform& t = tool.transform();
  // Stretched to 0.045 either way about 0.035, the bristles reach 0.01 below the origin, so they
  // press slightly into the face.
  AddPart(t, "Bristles", Shapes::Sphere(0.03f, 12, 8), BRUSH_PAINT,
          {Vec3(0, 0.035f, 0), Vec3(0), Vec3(1.0f, 1.5f, 1.0f)});
  AddPart(t, "Ferrule", Shapes::Cylinder(0.022f, 0.04f, 12), Palette::METAL, {Vec3(0, 0.085f, 0)});
  AddPart(t, "Handle", Shapes::Cylinder(0.013f, 0.24f, 10), Palette::WOOD, {Vec3(0, 0.22f, 0)});
  tool.thumnail.texture = Picture(Palette::WOOD, BRUSH_PAINT, 0.09f, true);
  return tool;
}

}  // namespace mischief::facepaint
