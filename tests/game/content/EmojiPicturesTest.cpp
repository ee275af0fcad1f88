/*
 * Registers the emoji faces and checks that they can be loaded as sprites by path, share one
 * texture per name, are square with clear corners, and differ from one another. Both tests call
 * Register before they load a face through Sprites. The second one draws the faces into one PNG to
 * look at.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/ui/Sprites.h"
#include "game/content/EmojiPictures.h"

namespace mischief {
namespace {

TEST(EmojiPictures, SixteenFacesAreStoredByPathAndDrawnOnce) {
  EmojiPictures::Register();
  ASSERT_EQ(EmojiPictures::Names().size(), 16u);
  EXPECT_EQ(EmojiPictures::PathOf("Laugh"), "emoji/Laugh");
  // Keyed by the raw pixels, so two faces drawn alike would collapse into one entry and leave
  // fewer than 16.
  std::set<std::vector<uint8_t>> distinct;
  for (const std::string& name : EmojiPictures::Names()) {
    SCOPED_TRACE(name);
    const std::string path = EmojiPictures::PathOf(name);
    ASSERT_TRUE(eng::Sprites::Has(path));
    const eng::Sprite s = eng::Sprites::Load(path);
    ASSERT_TRUE(s.texture);
    EXPECT_EQ(s.texture, eng::Sprites::Load(path).texture);  // shared, not drawn again
    EXPECT_EQ(s.texture->width(), 256);
    EXPECT_EQ(s.texture->height(), 256);
    EXPECT_FLOAT_EQ(s.Aspect(), 1.0f);
    // A round face: solid in the middle of the cheek, clear in the corners.
    EXPECT_GT(s.texture->GetPixel(64, 128).a, 0.99f);
    EXPECT_LT(s.texture->GetPixel(2, 253).a, 0.01f);
    EXPECT_LT(s.texture->GetPixel(253, 253).a, 0.01f);
    distinct.insert(s.texture->pixels());
  }
  EXPECT_EQ(distinct.size(), 16u);
  EXPECT_FALSE(eng::Sprites::Has("emoji/Nope"));
  EXPECT_FALSE(eng::Sprites::Load("emoji/Nope").texture);
  EXPECT_FALSE(EmojiPictures::Draw("Nope").texture);
}

// Lays the faces out in a 4 x 4 sheet for a look (not compared with a golden).
TEST(EmojiPictures, ContactSheet) {
  EmojiPictures::Register();
  constexpr int N = 256;
  eng::PixelImage sheet;
  sheet.width = sheet.height = 4 * N;
  // Filling with 255 makes the alpha opaque up front; the loop below writes just the three colour
  // bytes.
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  int i = 0;
  for (const std::string& name : EmojiPictures::Names()) {
    const eng::Texture& t = *eng::Sprites::Load(EmojiPictures::PathOf(name)).texture;
    // Column and row of the cell: face 5 goes to ox = 256, oy = 256, the second cell of the second
    // row.
    const int ox = (i % 4) * N, oy = (i / 4) * N;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const eng::Color c = t.GetPixel(x, y);
        const eng::Color bg(0.85f, 0.88f, 0.95f, 1.0f);
        const eng::Color o = bg + (c - bg) * c.a;
        uint8_t* d = &sheet.rgba[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
        // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.85 gives 216.75, stored
        // as 217.
        for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(o[k] * 255.0f + 0.5f);
      }
    ++i;
  }
  EXPECT_TRUE(eng::SavePng(sheet, std::string(MISCHIEF_CONTENT_OUT_DIR) + "/emoji_sheet.png"));
}

}  // namespace
}  // namespace mischief
