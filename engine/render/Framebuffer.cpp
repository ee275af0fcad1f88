/*
 * Copies the window's pixels to memory as RGBA bytes and puts the top row first.
 */
#include "engine/render/Framebuffer.h"

#include <epoxy/gl.h>

#include <cstring>

namespace eng {

PixelImage ReadWindowPixels(int width, int height) {
  PixelImage img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows then lie width * 4 bytes apart without padding, as the buffer's size assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL's row 0 is the bottom of the window; images start at the top.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from both ends inwards; with height 5 that is 0 with 4 and 1 with 3, and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &img.rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &img.rgba[static_cast<size_t>(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return img;
}

}  // namespace eng
