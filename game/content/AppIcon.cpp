#include "game/content/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace mischief {
namespace {

struct Rgb {
  float r, g, b;
};

// Signed distance to a rounded square of half size h and corner radius r, centred at 0.
float RoundedSquare(float x, float y, float h, float r) {
  const float qx = std::abs(x) - h + r, qy = std::abs(y) - h + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}

// Paints `top` over `base` where the distance is inside, with a one-pixel soft edge.
void Over(Rgb& base, float& alpha, float distance, float pixel, Rgb top) {
  const float a = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
  base = {base.r + (top.r - base.r) * a, base.g + (top.g - base.g) * a,
          base.b + (top.b - base.b) * a};
  alpha = std::max(alpha, a);
}

}  // namespace

eng::PixelImage MakeAppIcon(int size) {
  eng::PixelImage image;
  image.width = image.height = std::max(size, 8);
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  const float pixel = 2.0f / static_cast<float>(image.width);
  const Rgb orange{0.98f, 0.55f, 0.36f}, dark{0.18f, 0.08f, 0.10f}, white{1.0f, 1.0f, 1.0f};
  for (int py = 0; py < image.height; ++py)
    for (int px = 0; px < image.width; ++px) {
      // -1..1, y up.
      const float x = (static_cast<float>(px) + 0.5f) * pixel - 1.0f;
      const float y = 1.0f - (static_cast<float>(py) + 0.5f) * pixel;
      Rgb c{0, 0, 0};
      float alpha = 0.0f;
      Over(c, alpha, RoundedSquare(x, y, 0.96f, 0.3f), pixel, orange);
      float unused = 0.0f;
      // Eyes: white with dark pupils looking sideways, up to something.
      for (float side : {-1.0f, 1.0f}) {
        Over(c, unused, Circle(x, y, side * 0.36f, 0.28f, 0.2f), pixel, white);
        Over(c, unused, Circle(x, y, side * 0.36f + 0.08f, 0.25f, 0.09f), pixel, dark);
      }
      // A wide grin: the lower part of a ring.
      const float ring = std::abs(Circle(x, y, 0.0f, 0.05f, 0.55f)) - 0.09f;
      const float lowerHalf = y - (-0.05f);
      Over(c, unused, std::max(ring, lowerHalf), pixel, dark);
      uint8_t* out = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
      out[0] = static_cast<uint8_t>(std::lround(c.r * 255.0f));
      out[1] = static_cast<uint8_t>(std::lround(c.g * 255.0f));
      out[2] = static_cast<uint8_t>(std::lround(c.b * 255.0f));
      out[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  return image;
}

}  // namespace mischief
