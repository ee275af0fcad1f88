/*
 * Makes the dig-hole prank items, each in two forms: a small 3D model with a collider, and a flat
 * icon painted stroke by stroke. The ITEMS table ties a model builder and an icon painter to one
 * resource path. Register hands the path and builder to the resources store. When a builder runs,
 * Root asks Thumbnail for the picture, which is painted on the first request and then kept. A new
 * item therefore needs a path, a builder, a painter and a table row.
 */
#include "game/minigames/dighole/DigHoleItems.h"

#include <functional>
#include <map>

#include "engine/paint/PaintBrush.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/SelectableElement.h"

namespace mischief::dighole {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int ICON_SIZE = 128;
const Color OUTLINE{0.16f, 0.14f, 0.20f, 1.0f};
const Color HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.85f};
const Color BALLOON_BLUE{0.30f, 0.62f, 1.0f, 1.0f};
const Color CUSHION_PINK{1.0f, 0.45f, 0.62f, 1.0f};
const Color FROG_GREEN{0.40f, 0.80f, 0.30f, 1.0f};
const Color CRACKER_RED{0.92f, 0.20f, 0.20f, 1.0f};
const Color GOLD{1.0f, 0.80f, 0.22f, 1.0f};

// Icon drawing in icon pixels (y down), with the engine's brush.
struct Icon {
  // Starts fully transparent, so only the strokes show. The pointer is shared, so the texture
  // outlives the Icon that painted it.
  std::shared_ptr<eng::Texture> tex = eng::Texture::Create(ICON_SIZE, ICON_SIZE, Color(1, 1, 1, 0));
  void Line(Vec2 a, Vec2 b, float r, const Color& c, float hardness = 0.85f) {
    eng::PaintBrush brush;
    brush.radius = r;
    brush.hardness = hardness;
    brush.color = c;
    // Pixels become fractions of the texture here: (64, 32) is stamped at (0.5, 0.25). Equal ends
    // leave one round dab, which is how Disc works.
    eng::StampLine(*tex, a / float(ICON_SIZE), b / float(ICON_SIZE), brush, 1.0f);
  }
  void Disc(Vec2 at, float r, const Color& c) { Line(at, at, r, c); }
  // A shape with a dark outline: the outline pass first, then the fill over it.
  void OutlinedLine(Vec2 a, Vec2 b, float r, const Color& c) {
    // The dark pass is 5 pixels larger in radius, so a fill of radius 40 sits on a stroke of 45
    // and leaves a 5 pixel rim.
    Line(a, b, r + 5.0f, OUTLINE);
    Line(a, b, r, c);
  }
  void OutlinedDisc(Vec2 at, float r, const Color& c) { OutlinedLine(at, at, r, c); }
};

std::shared_ptr<eng::Texture> DrawBalloon() {
  Icon i;
  // The knot goes first so the body covers its top. The body's outline reaches down to y 117, and
  // the knot's fill shows below that, to 121.
  i.OutlinedDisc({64, 112}, 9, BALLOON_BLUE);
  i.OutlinedLine({64, 62}, {64, 72}, 40, BALLOON_BLUE);
  i.Disc({48, 46}, 11, HIGHLIGHT);
  i.Disc({40, 62}, 5, HIGHLIGHT);
  return i.tex;
}

std::shared_ptr<eng::Texture> DrawCushion() {
  Icon i;
  i.OutlinedLine({64, 38}, {64, 16}, 9, Palette::Shade(CUSHION_PINK, 0.85f));
  i.OutlinedLine({42, 74}, {86, 74}, 34, CUSHION_PINK);
  i.Disc({44, 62}, 10, HIGHLIGHT);
  i.Line({52, 96}, {76, 96}, 3, Palette::Shade(CUSHION_PINK, 0.7f));
  return i.tex;
}

std::shared_ptr<eng::Texture> DrawFrog() {
  Icon i;
  i.OutlinedLine({46, 78}, {82, 78}, 36, FROG_GREEN);
  // The eyes must follow the body, whose fill starts at y 42 and would hide most of their lower
  // halves.
  for (float x : {40.0f, 88.0f}) {
    i.OutlinedDisc({x, 40}, 17, Color(1, 1, 1, 1));
    i.Disc({x + 2, 42}, 8, OUTLINE);
  }
  i.Line({46, 90}, {82, 90}, 3.5f, Palette::Shade(FROG_GREEN, 0.45f));
  i.Disc({40, 96}, 7, Color(1.0f, 0.6f, 0.6f, 0.6f));
  i.Disc({88, 96}, 7, Color(1.0f, 0.6f, 0.6f, 0.6f));
  return i.tex;
}

std::shared_ptr<eng::Texture> DrawFirecracker() {
  Icon i;
  i.OutlinedLine({64, 26}, {88, 10}, 3, Palette::WOOD_DARK);
  i.OutlinedLine({64, 46}, {64, 100}, 24, CRACKER_RED);
  // With its round ends the band spans x 38 to 90: past the red fill (40 to 88) but within the
  // outline (35 to 93).
  i.Line({42, 54}, {86, 54}, 4, GOLD);
  i.Line({42, 92}, {86, 92}, 4, GOLD);
  i.Line({54, 62}, {54, 84}, 5, HIGHLIGHT);
  i.Disc({90, 12}, 10, Color(1.0f, 0.55f, 0.1f, 1.0f));
  i.Disc({90, 12}, 5, Color(1.0f, 0.95f, 0.5f, 1.0f));
  return i.tex;
}

using Builder = eng::GameObject& (*)();

eng::GameObject& Root(const char* name, const std::string& path) {
  eng::GameObject& root = eng::GameObject::Create(name);
  auto& item = root.AddComponent<SelectableElement>();
  // The path must be one in ITEMS, otherwise the picture is null.
  item.thumnail.texture = DigHoleItems::Thumbnail(path);
  return root;
}

eng::GameObject& BuildBalloon() {
  eng::GameObject& root = Root("WaterBalloon", DigHoleItems::WATER_BALLOON);
  eng::Transform& t = root.transform();
  AddPart(t, "Balloon", Shapes::Sphere(0.16f), BALLOON_BLUE, {Vec3(0), Vec3(0), Vec3(1, 1.15f, 1)});
  AddPart(t, "Knot", Shapes::Cone(0.04f, 0.06f), Palette::Shade(BALLOON_BLUE, 0.8f),
          {Vec3(0, -0.2f, 0), Vec3(180, 0, 0)});
  AddPart(t, "Shine", Shapes::Sphere(0.04f), Palette::CLOTH_WHITE, {Vec3(-0.07f, 0.08f, 0.1f)});
  // One sphere approximates the stretched body: 0.17 lies between its half-width, 0.16, and its
  // half-height, 0.16 x 1.15 = 0.184.
  root.AddComponent<eng::SphereCollider>().SetRadius(0.17f);
  return root;
}

eng::GameObject& BuildCushion() {
  eng::GameObject& root = Root("WhoopeeCushion", DigHoleItems::WHOOPEE_CUSHION);
  eng::Transform& t = root.transform();
  AddPart(t, "Cushion", Shapes::Sphere(0.2f), CUSHION_PINK,
          {Vec3(0), Vec3(0), Vec3(1.2f, 0.38f, 1)});
  AddPart(t, "Neck", Shapes::Cylinder(0.045f, 0.14f), Palette::Shade(CUSHION_PINK, 0.85f),
          {Vec3(0, 0.01f, -0.25f), Vec3(90, 0, 0)});
  // Sized to the flattened sphere, about 0.48 x 0.15 x 0.40. Most of the neck sticks out of the
  // box.
  root.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.46f, 0.16f, 0.42f));
  return root;
}

eng::GameObject& BuildFrog() {
  eng::GameObject& root = Root("Frog", DigHoleItems::FROG);
  eng::Transform& t = root.transform();
  AddPart(t, "Body", Shapes::Sphere(0.15f), FROG_GREEN,
          {Vec3(0), Vec3(0), Vec3(1.1f, 0.75f, 1.0f)});
  for (float s : {-1.0f, 1.0f}) {
    AddPart(t, "Eye", Shapes::Sphere(0.05f), Palette::CLOTH_WHITE, {Vec3(s * 0.07f, 0.1f, 0.07f)});
    // The pupil's front is at z 0.14 and the eye's at 0.12, so the pupil shows instead of being
    // buried.
    AddPart(t, "Pupil", Shapes::Sphere(0.025f), Palette::PUPIL, {Vec3(s * 0.07f, 0.11f, 0.115f)});
    AddPart(t, "Leg", Shapes::Sphere(0.06f), Palette::Shade(FROG_GREEN, 0.85f),
            {Vec3(s * 0.14f, -0.07f, -0.04f), Vec3(0), Vec3(0.8f, 0.6f, 1.5f)});
  }
  root.AddComponent<eng::SphereCollider>().SetRadius(0.15f);
  return root;
}

eng::GameObject& BuildFirecracker() {
  eng::GameObject& root = Root("Firecracker", DigHoleItems::FIRECRACKER);
  eng::Transform& t = root.transform();
  AddPart(t, "Tube", Shapes::Cylinder(0.07f, 0.32f), CRACKER_RED);
  // The bands are slightly wider than the tube, 0.074 against 0.07, so the two surfaces do not
  // coincide.
  for (float y : {-0.11f, 0.11f})
    AddPart(t, "Band", Shapes::Cylinder(0.074f, 0.03f), GOLD, {Vec3(0, y, 0)});
  AddPart(t, "Fuse", Shapes::Cylinder(0.012f, 0.12f), Palette::WOOD_DARK,
          {Vec3(0.02f, 0.2f, 0), Vec3(0, 0, -20)});
  root.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.15f, 0.34f, 0.15f));
  return root;
}

// A row's path must match the one its builder passes to Root, or the model would carry another
// item's picture.
struct ItemDef {
  const char* path;
  Builder build;
  std::shared_ptr<eng::Texture> (*draw)();
};
// Row order is the order of AllPaths and Defaults, so moving a row moves the item in the default
// bar.
const ItemDef ITEMS[] = {
    {DigHoleItems::WATER_BALLOON, &BuildBalloon, &DrawBalloon},
    {DigHoleItems::WHOOPEE_CUSHION, &BuildCushion, &DrawCushion},
    {DigHoleItems::FROG, &BuildFrog, &DrawFrog},
    {DigHoleItems::FIRECRACKER, &BuildFirecracker, &DrawFirecracker},
};
}  // namespace

namespace DigHoleItems {

void Register() {
  // A path already in the store keeps the builder it has.
  for (const ItemDef& d : ITEMS)
    if (!eng::Resources::Has(d.path)) eng::Resources::Register(d.path, d.build);
}

std::vector<std::string> AllPaths() {
  std::vector<std::string> out;
  for (const ItemDef& d : ITEMS) out.emplace_back(d.path);
  return out;
}

std::vector<eng::Template> Defaults() {
  // Load needs the paths to be in the store, so registering here lets callers use Defaults on its
  // own.
  Register();
  std::vector<eng::Template> out;
  for (const ItemDef& d : ITEMS) out.push_back(eng::Resources::Load(d.path));
  return out;
}

std::shared_ptr<eng::Texture> Thumbnail(const std::string& path) {
  // Drawn once and shared by every button and copy.
  static std::map<std::string, std::shared_ptr<eng::Texture>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  for (const ItemDef& d : ITEMS)
    if (path == d.path) return cache[path] = d.draw();
  // An unknown path adds nothing to the cache, because find does not insert and the write happens
  // only on a match.
  return nullptr;
}

}  // namespace DigHoleItems

}  // namespace mischief::dighole
