/*
 * Builds the keyboard from the KeyboardKeys table: a base, one cap with a Keycap component per
 * key, and blank caps to the right. All labels are drawn into one atlas, and a key's index in the
 * table picks its cell, so atlas and label meshes must use the same order.
 */
#include "game/minigames/pressshortcut/KeyboardProp.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/minigames/pressshortcut/KeyboardLayout.h"

namespace mischief::pressshortcut {
namespace {
using eng::Color;
using eng::Vec3;

constexpr int CELL = 64;
// Gives 64 cells, which the key table must not outgrow.
constexpr int ATLAS_CELLS = 8;  // per side
constexpr float CAP_GAP = 0.05f;
constexpr float CAP_HEIGHT = 0.1f;
constexpr int BLANK_COLUMNS = 5;  // right of the playable block
const Color CAP_COLOUR{0.95f, 0.95f, 0.97f, 1.0f};
const Color LABEL_COLOUR{0.16f, 0.17f, 0.22f, 1.0f};

// Every label in its cell, white on clear: the label quads tint it.
std::shared_ptr<eng::Texture> LabelAtlas(const std::vector<KeyDef>& keys) {
  // Cells fill row by row: key 10 goes to column 2, row 1, so its corner is at x = 128, y = 64.
  // Labels over two letters, such as "esc", get the smaller size to fit.
  auto atlas = eng::Texture::Create(CELL * ATLAS_CELLS, CELL * ATLAS_CELLS, Color(1, 1, 1, 0));
  eng::TextStyle style;
  style.color = Color(1.0f);
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  eng::Font& font = *eng::Font::DefaultBold();
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string label = keys[i].label;
    style.size = label.size() > 2 ? 22.0f : 36.0f;
    const float x = static_cast<float>(i % ATLAS_CELLS * CELL);
    const float y = static_cast<float>(i / ATLAS_CELLS * CELL);
    eng::DrawTextInto(*atlas, font, label, style, eng::Vec4(x, y, CELL, CELL));
  }
  return atlas;
}

// A flat label quad facing up, showing atlas cell i upright as seen from above (the cell's top
// toward +z, its left toward -x).
std::shared_ptr<eng::Mesh> LabelMesh(size_t i, float size) {
  // Works on a copy, because the texture coordinates are rewritten for this one key. For i = 10
  // the cell starts at (0.25, 0.125), and the flipped v sends the corner (0, 1) there and (1, 0)
  // to (0.375, 0.25).
  auto mesh = std::make_shared<eng::Mesh>(*Shapes::Plane(size, size));
  const float u0 = static_cast<float>(i % ATLAS_CELLS) / ATLAS_CELLS;
  const float v0 = static_cast<float>(i / ATLAS_CELLS) / ATLAS_CELLS;
  for (eng::Vec2& uv : mesh->uvs)
    uv = eng::Vec2(u0, v0) + eng::Vec2(uv.x, 1.0f - uv.y) / float(ATLAS_CELLS);
  mesh->name = "KeyLabel";
  return mesh;
}

// The key's origin lies on its top face, with the cap hanging below it, so labels and check points
// sit near y = 0. Each cap has its own material, so one key can be coloured alone.
eng::GameObject& Cap(eng::Transform& parent, const std::string& name, Vec3 at, float width) {
  eng::GameObject& key = eng::GameObject::Create(name, &parent);
  key.transform().SetLocalPosition(at);
  AddPart(
      key.transform(), "Cap",
      Shapes::RoundedBox(Vec3(width * KEY_PITCH - CAP_GAP, CAP_HEIGHT, KEY_PITCH - CAP_GAP), 0.03f),
      eng::Material::Create(eng::Shaders::LIT), {Vec3(0, -CAP_HEIGHT * 0.5f, 0)})
      .material()
      .SetColor(CAP_COLOUR);
  return key;
}
}  // namespace

// Column is the left edge, so half the width is added: shift, at column 0 and 2 wide, is centred
// one pitch from the block's left. Rows step toward -z.
Vec3 KeyCentre(float column, int row, float width) {
  return Vec3(KEY_BLOCK_LEFT + (column + width * 0.5f) * KEY_PITCH, KEY_TOP_Y,
              KEY_TOP_ROW_Z - static_cast<float>(row) * KEY_PITCH);
}

std::vector<Keycap*> BuildKeyboard(eng::Transform& parent) {
  eng::GameObject& board = eng::GameObject::Create("Keyboard", &parent);
  eng::Transform& t = board.transform();
  const auto& keys = KeyboardKeys();
  // The 7 is the width of every row in the key table, and the blank keys below start at that
  // column.
  const float columns = 7.0f + BLANK_COLUMNS;
  const float width = columns * KEY_PITCH + 0.3f;
  const float depth = 6.0f * KEY_PITCH + 0.3f;
  AddPart(t, "Base", Shapes::RoundedBox(Vec3(width, 0.1f, depth), 0.05f),
          Color(0.22f, 0.23f, 0.28f, 1.0f),
          {Vec3(KEY_BLOCK_LEFT + width * 0.5f - 0.15f, 0.03f, KEY_TOP_ROW_Z - 2.5f * KEY_PITCH)});

  // One material serves all labels, since each mesh carries its own cell. It is drawn as
  // transparent because the atlas is clear around the letters.
  auto labels = eng::Material::Create(eng::Shaders::UNLIT);
  labels->name = "KeyLabels";
  labels->SetMainTexture(LabelAtlas(keys));
  labels->SetColor(LABEL_COLOUR);
  labels->renderQueue = eng::RenderQueue::TRANSPARENT;

  // Entries keep the table's order, so out[i] belongs to keys[i]. The components stay owned by
  // their key objects.
  std::vector<Keycap*> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    const KeyDef& k = keys[i];
    eng::GameObject& key =
        Cap(t, "Key_" + std::string(k.id), KeyCentre(k.column, k.row, k.width), k.width);
    auto& cap = key.AddComponent<Keycap>();
    cap.keyId = k.id;
    cap.cap = eng::Ref<eng::MeshRenderer>(
        key.transform().Find("Cap")->gameObject().GetComponent<eng::MeshRenderer>());
    if (*k.label)
      AddPart(key.transform(), "Label", LabelMesh(i, KEY_PITCH - CAP_GAP - 0.04f), labels,
              {Vec3(0, 0.004f, 0)});
    // A wide key is near wherever along it a finger lands: one check point per extra column.
    for (int extra = 1; extra < static_cast<int>(k.width); ++extra) {
      eng::GameObject& p =
          eng::GameObject::Create("Check" + std::to_string(extra), &key.transform());
      p.transform().SetLocalPosition(
          Vec3((static_cast<float>(extra) - (k.width - 1.0f) * 0.5f) * KEY_PITCH, 0, 0));
      cap.additionalPostionCheck.emplace_back(&p.transform());
    }
    out.push_back(&cap);
  }
  // Blank keys fill the rest of the board: only the left block is played.
  for (int row = 0; row < 6; ++row)
    for (int c = 0; c < BLANK_COLUMNS; ++c)
      Cap(t, "Blank", KeyCentre(7.0f + static_cast<float>(c), row, 1.0f), 1.0f);
  // Blank caps have no Keycap and are not in the list.
  return out;
}

}  // namespace mischief::pressshortcut
