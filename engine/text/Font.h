#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace eng {

// A TrueType font. Glyphs are rasterised on first use at the integer pixel size asked for (up to
// MAX_BAKE_SIZE; larger text scales that bitmap) and packed into an atlas texture whose red
// channel (all four, in fact) is coverage, drawn with Batch2D's alphaMask. When the atlas is
// full a fresh one is started: draws already made keep the old texture alive.
class Font {
 public:
  static constexpr int ATLAS_SIZE = 1024;
  static constexpr int MAX_BAKE_SIZE = 160;

  // Null when the file cannot be read or is not a font.
  static std::shared_ptr<Font> Load(const std::string& path);
  static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> data);

  // The game's fonts, loaded on first use from paths that are settings.
  static std::string defaultPath;
  static std::string defaultBoldPath;
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> DefaultBold();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Vertical metrics at a pixel size (the em square is `size` pixels).
  float Ascent(float size) const;      // above the baseline, positive
  float Descent(float size) const;     // below the baseline, positive
  float LineHeight(float size) const;  // baseline to baseline
  float Advance(char32_t c, float size) const;
  float Kerning(char32_t a, char32_t b, float size) const;
  bool HasGlyph(char32_t c) const;

  struct Glyph {
    // Bitmap box relative to the pen on the baseline, y down, at the baked size.
    Vec2 offset{0.0f};
    Vec2 size{0.0f};
    Vec2 uv0{0.0f}, uv1{0.0f};
    int bakedSize = 0;
    std::shared_ptr<Texture> texture;  // null for blank glyphs (space)
  };
  // Bakes on demand; the result stays valid until the next call.
  const Glyph& GetGlyph(char32_t c, float size);
  int BakeSize(float size) const;

  // The atlas glyphs are being packed into now.
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  int atlasGeneration() const { return generation_; }

  // Size of the text laid out at `size`, wrapped to wrapWidth when it is > 0.
  Vec2 Measure(std::string_view utf8, float size, float wrapWidth = 0.0f);

 private:
  Font();
  bool Init(std::vector<unsigned char> data);
  void NewAtlas();
  bool Pack(int w, int h, int& x, int& y);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  int generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace eng
