#pragma once
#include "engine/render/Image.h"

namespace eng {

// Reads the current context's window framebuffer (width x height from its bottom left) into an
// upright image. Needs a current GL context.
Image ReadWindowPixels(int width, int height);

}  // namespace eng
