#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA8 pixels, row 0 at the top (as a PNG stores them).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* Pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

bool SavePng(const PixelImage& image, const std::string& path);
// False (image untouched) when the file is missing or not an image.
bool LoadPng(const std::string& path, PixelImage& image);

}  // namespace eng
