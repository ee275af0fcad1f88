#pragma once
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace eng {

// Draws text into a texture's pixels (labels baked into a prop's texture: key caps, signs,
// screens): laid out in `rect` (x, y, w, h; pixels, y down) with the style's size and
// alignment, blended over what is there in the style's colour.
void DrawTextInto(Texture& target, Font& font, std::string_view utf8, const TextStyle& style,
                  Vec4 rect);

}  // namespace eng
