/*
 * Paints the graffiti sets pixel by pixel and registers each as a resource under "Graffiti/" and
 * its name. A painter fills one square texture, and the registered builder makes a row of pieces
 * from the painters, each with a sprite, a mask and a Graffiti component. Shapes are painted in
 * two layers, the outline first and the fill over it. The public Register has to run before a set
 * can be created by name.
 */
#include "game/minigames/graffiti/GraffitiArt.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "game/minigames/graffiti/Graffiti.h"

namespace mischief::graffiti::GraffitiArt {
namespace {
using eng::Color;

constexpr int TEX = 192;
// The square texture is stretched over this size, so a painted circle comes out a quarter wider
// than it is high.
constexpr float PIECE_W = 1.25f;
constexpr float PIECE_H = 1.0f;
// The channels add up to 0.26, under the 0.6 limit in Graffiti::SetRainbow, which is what keeps
// outlines dark in the rainbow. A fill has to stay above that limit to be recoloured.
const Color OUTLINE{0.08f, 0.06f, 0.12f, 1.0f};

using Painter = std::function<void(eng::Texture&)>;

void Disc(eng::Texture& t, float cx, float cy, float r, const Color& c) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Measures from the pixel's centre. Only pixels inside the texture are visited, so a disc
      // reaching over the edge is cut off.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= r * r) t.SetPixel(x, y, c);
    }
}

// A spray-painted letter: a thick dark outline under a bright fill.
void Letter(eng::Texture& t, const char* text, const Color& fill) {
  eng::TextStyle style;
  style.size = 150.0f;
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  eng::Font& font = *eng::Font::DefaultBold();
  style.color = OUTLINE;
  // Stamps the letter 25 times, shifted by -8 to 8 pixels in steps of 4 both ways, which thickens
  // it into the outline. The fill has to come last or the stamps would cover it.
  for (int dx = -8; dx <= 8; dx += 4)
    for (int dy = -8; dy <= 8; dy += 4)
      eng::DrawTextInto(t, font, text, style, eng::Vec4(float(dx), float(dy), TEX, TEX));
  style.color = fill;
  eng::DrawTextInto(t, font, text, style, eng::Vec4(0, 0, TEX, TEX));
}

void Smiley(eng::Texture& t) {
  const float c = TEX * 0.5f;
  Disc(t, c, c, 86, OUTLINE);
  Disc(t, c, c, 78, Color(1.0f, 0.85f, 0.1f, 1.0f));
  Disc(t, c - 28, c - 20, 12, OUTLINE);
  Disc(t, c + 28, c - 20, 12, OUTLINE);
  for (int i = -40; i <= 40; ++i) {
    // The mouth is half of a flattened ellipse. Rows count downwards, so its middle at row 136
    // lies below its corners at row 118.
    const float x = c + i, y = c + 22 + std::sqrt(std::max(0.0f, 1600.0f - float(i * i))) * 0.45f;
    Disc(t, x, y, 7, OUTLINE);
  }
}

void Heart(eng::Texture& t, const Color& fill) {
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? 8.0f : 0.0f;
    const Color c = pass == 0 ? OUTLINE : fill;
    Disc(t, TEX * 0.34f, TEX * 0.38f, 42 + grow, c);
    Disc(t, TEX * 0.66f, TEX * 0.38f, 42 + grow, c);
    for (int y = 0; y < TEX; ++y)
      for (int x = 0; x < TEX; ++x) {
        const float dy = y - TEX * 0.42f;
        // The lower part is a triangle under the two discs: its half width is about 84 pixels at
        // row 81 and shrinks to 0 near row 169. The outline pass is 8 pixels wider.
        const float half = (TEX * 0.88f - y) * 0.95f + grow;
        if (dy >= 0 && std::abs(x - TEX * 0.5f) <= half && y <= TEX * 0.88f + grow)
          t.SetPixel(x, y, c);
      }
  }
}

void Star(eng::Texture& t, const Color& fill) {
  const float c = TEX * 0.5f;
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? 9.0f : 0.0f;
    const Color col = pass == 0 ? OUTLINE : fill;
    for (int y = 0; y < TEX; ++y)
      for (int x = 0; x < TEX; ++x) {
        const float dx = x + 0.5f - c, dy = y + 0.5f - c;
        const float a = std::atan2(dy, dx), r = std::sqrt(dx * dx + dy * dy);
        // The radius swings between 16 and 84 pixels five times around the circle, which makes the
        // five points; the quarter turn added to the angle sets one of them straight up. With the
        // outline's 9 pixels it reaches 93, still inside the half width of 96.
        const float edge = 50.0f + 34.0f * std::cos(5.0f * (a + 1.5708f)) + grow;
        if (r <= edge) t.SetPixel(x, y, col);
      }
  }
}

// Pieces left to right along the car's flank.
void Register(const std::string& name, std::vector<Painter> pieces) {
  // The name and painters are captured by copy because the builder runs after this call has
  // returned.
  eng::Resources::Register("Graffiti/" + name, [name, pieces]() -> eng::GameObject& {
    eng::GameObject& set = eng::GameObject::Create("Graffiti" + name);
    const float step = PIECE_W * 1.02f;
    // Centres the row on the set's origin: three pieces with a step of 1.275 stand at -1.275, 0
    // and 1.275.
    const float left = -step * (static_cast<float>(pieces.size()) - 1.0f) * 0.5f;
    for (size_t i = 0; i < pieces.size(); ++i) {
      eng::GameObject& go = eng::GameObject::Create("Piece" + std::to_string(i), &set.transform());
      go.transform().SetLocalPosition(eng::Vec3(left + step * static_cast<float>(i), 0.0f, 0.0f));
      auto tex = eng::Texture::Create(TEX, TEX, Color(1, 1, 1, 0));
      pieces[i](*tex);
      auto& sprite = go.AddComponent<eng::SpriteRenderer>();
      sprite.texture = tex;
      sprite.size = eng::Vec2(PIECE_W, PIECE_H);
      sprite.sortingOrder = 2;
      // The mask starts over the whole piece; scaled to it, so a mask step is a share of it.
      eng::GameObject& mask = eng::GameObject::Create("Mask", &go.transform());
      mask.transform().SetLocalScale(eng::Vec3(PIECE_W, PIECE_H, 1.0f));
      sprite.mask = eng::Ref<eng::Transform>(&mask.transform());
      sprite.maskSize = eng::Vec2(1.0f, 1.0f);
      auto& piece = go.AddComponent<Graffiti>();
      // Sprite and piece share this transform: Graffiti moves it, and the sprite is masked by it.
      piece.mask = eng::Ref<eng::Transform>(&mask.transform());
      piece.sprite = eng::Ref<eng::SpriteRenderer>(&sprite);
    }
    return set;
  });
}
}  // namespace

const std::vector<std::string>& SetNames() {
  // These names have to match the ones registered below, since a set is found by its name.
  static const std::vector<std::string> names = {"Lol", "Smile", "Heart"};
  return names;
}

void Register() {
  const Color pink{1.0f, 0.35f, 0.7f, 1.0f}, green{0.3f, 0.95f, 0.4f, 1.0f},
      cyan{0.2f, 0.85f, 1.0f, 1.0f}, orange{1.0f, 0.55f, 0.1f, 1.0f};
  // The painters copy their colours, as the local variables are gone by the time a set is built.
  Register("Lol", {[=](eng::Texture& t) { Letter(t, "L", pink); },
                   [=](eng::Texture& t) { Letter(t, "O", cyan); },
                   [=](eng::Texture& t) { Letter(t, "L", green); }});
  Register("Smile",
           {[](eng::Texture& t) { Smiley(t); }, [=](eng::Texture& t) { Letter(t, "H", orange); },
            [=](eng::Texture& t) { Letter(t, "A", pink); }});
  Register("Heart", {[=](eng::Texture& t) { Heart(t, pink); },
                     [=](eng::Texture& t) { Star(t, Color(1.0f, 0.9f, 0.2f, 1.0f)); },
                     [=](eng::Texture& t) { Heart(t, cyan); }});
}

}  // namespace mischief::graffiti::GraffitiArt
