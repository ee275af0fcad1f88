/*
 * Holds RGBA bytes in rows and gathers the changes into one bounding rectangle for the upload.
 * Each way of writing pixels goes through MarkDirty, which clamps to the texture and widens that
 * rectangle until ClearDirty empties it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel and the clamping in GetPixel has a valid
// range.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
  Fill(fill);
}

// Marks before the caller writes. A reference kept past ClearDirty needs its own MarkDirty for
// later writes.
std::vector<uint8_t>& Texture::MutablePixels() {
  MarkDirty(0, 0, width_, height_);
  return pixels_;
}

// Reads outside the texture return the nearest edge pixel, whereas SetPixel ignores writes there.
Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  MarkDirty(x, y, x + 1, y + 1);
}

void Texture::Fill(const Color& c) {
  uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
  MarkDirty(0, 0, width_, height_);
}

void Texture::MarkDirty(int x0, int y0, int x1, int y1) {
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, 0, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // An empty rectangle is replaced, not merged: its zeros would stretch a change at pixel (5, 5)
  // back to the origin.
  if (dirty_.Empty()) {
    dirty_ = {x0, y0, x1, y1};
  } else {
    dirty_.x0 = std::min(dirty_.x0, x0);
    dirty_.y0 = std::min(dirty_.y0, y0);
    dirty_.x1 = std::max(dirty_.x1, x1);
    dirty_.y1 = std::max(dirty_.y1, y1);
  }
}

}  // namespace eng
