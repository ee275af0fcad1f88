#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// A texture with its pixels kept on the CPU (RGBA8, row 0 at the top), so the game can paint
// into it; the renderer uploads what changed (the dirty rectangle) before drawing with it.
class Texture {
 public:
  Texture(int width, int height, Color fill = Color(1.0f));
  static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color(1.0f)) {
    return std::make_shared<Texture>(width, height, fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& MutablePixels();  // marks everything dirty

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);  // marks that pixel dirty
  void Fill(const Color& c);
  // Pixels in [x0, x1) x [y0, y1) changed.
  void MarkDirty(int x0, int y0, int x1, int y1);

  bool linearFilter = true;
  bool repeat = false;

  // The renderer's side: the changed rectangle, and a handle it keeps here.
  struct DirtyRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };
  const DirtyRect& dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = {}; }
  uint32_t gpuHandle = 0;
  // Set by render targets: the texture lives on the GPU and has no CPU pixels to upload.
  bool gpuOnly = false;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  DirtyRect dirty_;
};

}  // namespace eng
