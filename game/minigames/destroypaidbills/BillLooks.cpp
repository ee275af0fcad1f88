/*
 * Draws the printed bills in code and makes the scene objects that show them. A look number picks
 * a row of colours and value, which is painted once into a texture and kept in a material. All
 * bills share one box mesh, so a new bill costs only a game object and a renderer. The cut face's
 * plain material is cached the same way and serves the blade's pieces.
 */
#include "game/minigames/destroypaidbills/BillLooks.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"

namespace mischief::destroypaidbills::BillLooks {
namespace {
using eng::Color;

struct Look {
  Color paper, ink;
  const char* value;
};
// The position in this table is the look number that layouts use: 0 is the green 100, 1 the blue
// 50, 2 the pink 20. Reordering the rows changes the bills of existing layouts.
const std::array<Look, BILL_LOOKS> LOOKS = {{
    {Color(0.62f, 0.86f, 0.58f, 1.0f), Color(0.12f, 0.40f, 0.18f, 1.0f), "100"},
    {Color(0.58f, 0.78f, 0.98f, 1.0f), Color(0.12f, 0.28f, 0.58f, 1.0f), "50"},
    {Color(1.0f, 0.72f, 0.82f, 1.0f), Color(0.58f, 0.14f, 0.32f, 1.0f), "20"},
}};

// Fills from x0, y0 up to but not including x1, y1. The caller keeps the corners inside the
// texture, as nothing is clipped here.
void Rect(eng::Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.SetPixel(x, y, c);
}

// A note: a frame, a round portrait, the value in the corners.
std::shared_ptr<eng::Texture> Note(const Look& l) {
  const int w = 256, h = 112;
  auto t = eng::Texture::Create(w, h, l.paper);
  Rect(*t, 4, 4, w - 4, 8, l.ink);
  Rect(*t, 4, h - 8, w - 4, h - 4, l.ink);
  Rect(*t, 4, 4, 8, h - 4, l.ink);
  Rect(*t, w - 8, 4, w - 4, h - 4, l.ink);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // An ellipse about the centre (128, 56) with radii of 30 and 34 pixels. At x = 158 dx is 1,
      // so that pixel is already outside.
      const float dx = (x - w * 0.5f) / 30.0f, dy = (y - h * 0.5f) / 34.0f;
      if (dx * dx + dy * dy < 1.0f)
        t->SetPixel(x, y, Color(glm::mix(glm::vec3(l.paper), glm::vec3(l.ink), 0.45f), 1.0f));
    }
  eng::TextStyle style;
  style.size = 34.0f;
  style.color = l.ink;
  eng::Font& font = *eng::Font::DefaultBold();
  eng::DrawTextInto(*t, font, l.value, style, eng::Vec4(16, 12, 100, 40));
  style.hAlign = eng::HAlign::Right;
  style.vAlign = eng::VAlign::Bottom;
  // Mirrors the first value's box: x is 256 - 116 = 140 and y is 112 - 52 = 60, which leaves the
  // same margins of 16 and 12 at the opposite corner.
  eng::DrawTextInto(*t, font, l.value, style, eng::Vec4(w - 116, h - 52, 100, 40));
  return t;
}

std::shared_ptr<eng::Material> NoteMaterial(int look) {
  static std::array<std::shared_ptr<eng::Material>, BILL_LOOKS> made;
  // The look indexes both the cache and LOOKS unchecked, so it must be 0 to BILL_LOOKS - 1.
  // StackDef::Check holds layouts to that range.
  auto& m = made[static_cast<size_t>(look)];
  if (!m) {
    m = eng::Material::Create(eng::Shaders::LIT);
    m->name = "Bill" + std::to_string(look);
    m->SetMainTexture(Note(LOOKS[static_cast<size_t>(look)]));
  }
  return m;
}

// Lying from x = 0 to the bill's length, so a stack's bills line up at its base point.
std::shared_ptr<eng::Mesh> BillMesh() {
  static const std::shared_ptr<eng::Mesh> mesh = [] {
    // The box is copied before it is edited, so the mesh that Box returned keeps its own shape.
    auto m = std::make_shared<eng::Mesh>(
        *eng::Primitives::Box(eng::Vec3(BILL_LENGTH, BILL_THICKNESS, BILL_WIDTH)));
    // From x = 0 and from y = 0 up: a bill placed at a height lies on what is below it.
    for (eng::Vec3& p : m->positions)
      p += eng::Vec3(BILL_LENGTH * 0.5f, BILL_THICKNESS * 0.5f, 0.0f);
    // The edges show plain paper, not the note squeezed thin.
    for (size_t i = 0; i < m->uvs.size(); ++i)
      if (std::abs(m->normals[i].y) < 0.5f) m->uvs[i] = eng::Vec2(0.1f, 0.5f);
    m->name = "Bill";
    // The vertices have moved by half a length and half a thickness, so the bounds taken from the
    // centred box no longer fit.
    m->RecalculateBounds();
    m->MarkChanged();
    return m;
  }();
  return mesh;
}
}  // namespace

eng::GameObject& Make(int look, eng::Transform& parent) {
  eng::GameObject& bill = eng::GameObject::Create("Bill", &parent);
  auto& r = bill.AddComponent<eng::MeshRenderer>();
  r.mesh = BillMesh();
  // Bills of one look share this material, so a change made to it shows on all of them.
  r.SetSharedMaterial(NoteMaterial(look));
  return bill;
}

std::shared_ptr<eng::Material> CutFace() {
  static std::shared_ptr<eng::Material> m = [] {
    auto c = eng::Material::Create(eng::Shaders::LIT);
    c->name = "BillCut";
    c->SetColor(Color(0.98f, 0.96f, 0.86f, 1.0f));
    return c;
  }();
  return m;
}

}  // namespace mischief::destroypaidbills::BillLooks
