#pragma once
#include "engine/render/PixelImage.h"

namespace eng {

// Reads the current context's window framebuffer (width x height from its bottom left) into an
// upright image. Needs a current GL context.
PixelImage ReadWindowPixels(int width, int height);

}  // namespace eng
