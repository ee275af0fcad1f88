/*
 * Reads the look of a messenger profile picture from JSON and paints it into a square texture.
 * ReadAvatar fills the AvatarLook that DrawAvatar takes. The picture is a stack of filled ellipses
 * painted back to front, so the order of the calls decides what covers what; y grows from the hair
 * towards the mouth.
 */
#include "game/minigames/chatprank/ChatAvatars.h"

#include <cmath>
#include <map>

namespace mischief::chatprank {
namespace {
constexpr int SIZE = 128;
using eng::Color;

// Fills the pixels whose centre lies inside the ellipse, except rows above top; the default top
// cuts nothing.
void Disc(eng::Texture& t, float cx, float cy, float rx, float ry, const Color& c,
          float top = -1e9f) {
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy > 1.0f || y + 0.5f < top) continue;
      t.SetPixel(x, y, c);
    }
}
}  // namespace

// A missing key leaves its field as it was, and background has no key, so the caller's colour
// stands.
void ReadAvatar(const json& j, AvatarLook& out, const Where& w) {
  Object(j, w);
  CheckKeys(j, {"skin", "hair", "style"}, w);
  if (j.contains("skin")) Read(j["skin"], out.skin, w.At("skin"));
  if (j.contains("hair")) Read(j["hair"], out.hair, w.At("hair"));
  if (j.contains("style")) {
    static const std::map<std::string, AvatarHair> styles = {{"short", AvatarHair::Short},
                                                             {"long", AvatarHair::Long},
                                                             {"bun", AvatarHair::Bun},
                                                             {"spiky", AvatarHair::Spiky},
                                                             {"bald", AvatarHair::Bald}};
    auto it = j["style"].is_string() ? styles.find(j["style"].get<std::string>()) : styles.end();
    // A style that is not a string ends here too. Fail must not return, since the next line
    // dereferences it.
    if (it == styles.end())
      w.At("style").Fail("expected \"short\", \"long\", \"bun\", \"spiky\" or \"bald\"");
    out.style = it->second;
  }
}

std::shared_ptr<eng::Texture> DrawAvatar(const AvatarLook& look) {
  auto t = eng::Texture::Create(SIZE, SIZE, Color(0, 0, 0, 0));
  const float c = SIZE * 0.5f;
  Disc(*t, c, c, c - 1, c - 1, look.background);
  // Hair behind the face, the face, hair on top.
  if (look.style == AvatarHair::Long) Disc(*t, c, c + 6, 40, 46, look.hair);
  if (look.style == AvatarHair::Bun) Disc(*t, c, 22, 18, 16, look.hair);
  Disc(*t, c, c + 16, 22, 16, look.skin);  // neck and shoulders' light
  Disc(*t, c, c + 4, 32, 36, look.skin);
  if (look.style != AvatarHair::Bald) Disc(*t, c, c - 10, 34, 30, look.hair, 0.0f);
  // Skin painted again from y = 58 down (64 - 6) leaves the hair above as a fringe.
  if (look.style != AvatarHair::Bald) Disc(*t, c, c + 4, 30, 30, look.skin, c - 6);
  if (look.style == AvatarHair::Spiky)
    for (int i = -2; i <= 2; ++i) Disc(*t, c + i * 12.0f, c - 34, 7, 12, look.hair);
  const Color dark{0.12f, 0.10f, 0.14f, 1.0f};
  Disc(*t, c - 11, c + 6, 4, 5, dark);
  Disc(*t, c + 11, c + 6, 4, 5, dark);
  // Cut at y = 85, the ellipse around 86 keeps little but its lower half, a smile.
  Disc(*t, c, c + 22, 10, 5, Color(0.82f, 0.36f, 0.36f, 1.0f), c + 21);
  return t;
}

}  // namespace mischief::chatprank
