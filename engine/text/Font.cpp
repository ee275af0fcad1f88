/*
 * Loads a TrueType file through stb_truetype, answers metric queries by scaling font units to
 * pixels, and bakes glyph bitmaps into a shared atlas on demand. GetGlyph is the central path: it
 * rounds the size, looks in the glyph cache, and on a miss packs and rasterises the glyph. When
 * packing fails, NewAtlas swaps in an empty texture and clears the cache, so glyphs are baked
 * again as they are asked for.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/scene/Log.h"
#include "engine/text/TextLayout.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STBTT_STATIC  // private copy: no clash with any other user of the library
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {

struct Font::Impl {
  // The info struct points into these bytes and does not copy them, so data must stay unchanged
  // for as long as info is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0, unitsPerEm = 1;
  // Font units to pixels: with 2048 units per em and size 16, an advance of 1024 units becomes 8
  // pixels.
  float Scale(float size) const { return size / static_cast<float>(unitsPerEm); }
};

std::string Font::defaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
std::string Font::defaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogLine("Font: cannot open " + path);
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  auto font = FromMemory(std::move(data));
  if (!font) LogLine("Font: not a TrueType font: " + path);
  return font;
}

std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> data) {
  std::shared_ptr<Font> font(new Font());
  if (!font->Init(std::move(data))) return nullptr;
  return font;
}

bool Font::Init(std::vector<unsigned char> data) {
  impl_->data = std::move(data);
  // An sfnt header takes 12 bytes, and stb_truetype receives a pointer without a length, so
  // shorter data must be turned away before the library reads it.
  if (impl_->data.size() < 12) return false;
  const int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl_->info, impl_->data.data(), offset)) return false;
  stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
  // The em size: what stb's "mapping em to pixels" scale divides by.
  impl_->unitsPerEm = std::max(
      1, static_cast<int>(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f))));
  NewAtlas();
  return true;
}

// Loads again when defaultPath has changed since the last call, and also on each call after a
// failed load. Callers that hold the earlier font keep it alive through their own pointer.
std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font;
  static std::string loadedFrom;
  if (!font || loadedFrom != defaultPath) {
    font = Load(defaultPath);
    loadedFrom = defaultPath;
  }
  return font;
}

std::shared_ptr<Font> Font::DefaultBold() {
  static std::shared_ptr<Font> font;
  static std::string loadedFrom;
  if (!font || loadedFrom != defaultBoldPath) {
    font = Load(defaultBoldPath);
    loadedFrom = defaultBoldPath;
  }
  return font;
}

float Font::Ascent(float size) const {
  return impl_->ascent * impl_->Scale(size);
}
float Font::Descent(float size) const {
  // The font stores descent as a negative number below the baseline, hence the minus here and the
  // subtraction in LineHeight. Ascent 1536, descent -512 and no gap at 2048 units per em give a
  // line height of 16 at size 16.
  return -impl_->descent * impl_->Scale(size);
}
float Font::LineHeight(float size) const {
  return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

float Font::Advance(char32_t c, float size) const {
  int advance = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(c), &advance, &lsb);
  return advance * impl_->Scale(size);
}

float Font::Kerning(char32_t a, char32_t b, float size) const {
  // Zero stands for no neighbour, as at the start of a line.
  if (!a || !b) return 0.0f;
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) *
         impl_->Scale(size);
}

bool Font::HasGlyph(char32_t c) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)) != 0;
}

int Font::BakeSize(float size) const {
  // Rounds up so that glyphs are shrunk and not enlarged when drawn, up to the cap. The 0.01
  // absorbs float noise: 16.005 bakes at 16, 16.5 at 17, 0.3 at 1 and 200 at 160.
  return std::clamp(static_cast<int>(std::ceil(size - 0.01f)), 1, MAX_BAKE_SIZE);
}

void Font::NewAtlas() {
  atlas_ = Texture::Create(ATLAS_SIZE, ATLAS_SIZE, Color(0.0f));
  atlas_->linearFilter = true;
  // Cached glyphs hold coordinates in the old texture, so they go together with it; this also ends
  // the life of any reference GetGlyph returned earlier.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  ++generation_;
}

// Shelf packing with a pixel of gap so linear filtering never bleeds a neighbour in.
bool Font::Pack(int w, int h, int& x, int& y) {
  constexpr int GAP = 1;
  if (w + GAP > ATLAS_SIZE || h + GAP > ATLAS_SIZE) return false;
  // On an empty atlas a 10 by 12 glyph lands at (1, 1) and moves shelfX_ to 11, so the next starts
  // at x 12. When a row is full, the new shelf begins below the tallest glyph of the old one.
  if (shelfX_ + w + GAP > ATLAS_SIZE) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + GAP > ATLAS_SIZE) return false;
  x = shelfX_ + GAP;
  y = shelfY_ + GAP;
  shelfX_ += w + GAP;
  shelfH_ = std::max(shelfH_, h + GAP);
  return true;
}

const Font::Glyph& Font::GetGlyph(char32_t c, float size) {
  const int baked = BakeSize(size);
  // Size in the high 32 bits and code point in the low 32, so pairs cannot collide. Sizes 15.2 and
  // 16 both bake at 16 and share one entry.
  const uint64_t key = (static_cast<uint64_t>(baked) << 32) | c;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const float scale = impl_->Scale(static_cast<float>(baked));
  // A character the font lacks gives index 0, the font's missing-glyph shape, which is baked and
  // cached like any other.
  const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
  Glyph g;
  g.bakedSize = baked;
  const int w = x1 - x0, h = y1 - y0;
  // Blank glyphs such as a space skip packing but are still cached, with a null texture.
  if (w > 0 && h > 0) {
    int px = 0, py = 0;
    if (!Pack(w, h, px, py)) {
      NewAtlas();
      Pack(w, h, px, py);
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w * h));
    stbtt_MakeGlyphBitmap(&impl_->info, bitmap.data(), w, h, w, scale, scale, index);
    // Pixel by pixel so only the glyph's rectangle is marked for upload.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const float v = bitmap[static_cast<size_t>(row * w + col)] / 255.0f;
        atlas_->SetPixel(px + col, py + row, Color(v));
      }
    g.offset = Vec2(static_cast<float>(x0), static_cast<float>(y0));
    g.size = Vec2(static_cast<float>(w), static_cast<float>(h));
    const float inv = 1.0f / ATLAS_SIZE;
    g.uv0 = Vec2(px * inv, py * inv);
    g.uv1 = Vec2((px + w) * inv, (py + h) * inv);
    g.texture = atlas_;
  }
  // Inserted after any NewAtlas call above, which would otherwise have cleared it. Growth of the
  // map does not move its elements, so the reference holds until the cache is cleared.
  return glyphs_.emplace(key, std::move(g)).first->second;
}

Vec2 Font::Measure(std::string_view utf8, float size, float wrapWidth) {
  return MeasureText(*this, utf8, size, wrapWidth);
}

}  // namespace eng
