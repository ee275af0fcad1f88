/*
 * Moves pixels between PixelImage and image files through stb, as tightly packed RGBA rows.
 */
#include "engine/render/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace eng {

bool SavePng(const PixelImage& image, const std::string& path) {
  // stb can't check the buffer's length, so a short one is refused here; 2x2 pixels need 16 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

bool LoadPng(const std::string& path, PixelImage& image) {
  int w = 0, h = 0, channels = 0;
  // Forcing 4 channels expands grey or RGB files to RGBA, which the copy's size below relies on.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return false;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace eng
