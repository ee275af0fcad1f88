#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "game/content/CharacterLook.h"

namespace mischief::printer {

// The prank photo the printer prints: the victim's portrait, defaced in ink (a curly
// moustache, round glasses, a clown nose and splats of every colour), on a white border.
std::shared_ptr<eng::Texture> PrankPhoto(const CharacterLook& victim, int width = 192,
                                         int height = 224);

// A rounded square outline on a clear ground: the tray flash's sprite.
std::shared_ptr<eng::Texture> FrameOutline(int size = 64);

}  // namespace mischief::printer
