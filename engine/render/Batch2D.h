#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace eng {

// Screen-space triangles for the UI: what the UI canvas produces each frame and the renderer
// draws above the 3D scene, in order. Positions are window pixels, origin top left, y down.
// A draw without a texture samples white; text uses its font's atlas (alpha in the red channel
// when alphaMask is set).
struct Vertex2D {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct Draw2D {
  std::shared_ptr<Texture> texture;  // null: plain colour
  bool alphaMask = false;            // the texture's red channel is coverage (glyph atlases)
  // Scissor rectangle in window pixels (x, y, width, height); width < 0 means none.
  Vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Batch2D {
 public:
  void Clear();
  // Appends a triangle list; consecutive draws with the same texture, mask and clip merge.
  void Add(const Vertex2D* vertices, size_t vertexCount, const uint32_t* indices, size_t indexCount,
           const std::shared_ptr<Texture>& texture = nullptr, bool alphaMask = false,
           Vec4 clip = Vec4(0, 0, -1, -1));
  // A quad from top-left to bottom-right with uv from uv0 to uv1.
  void AddQuad(Vec2 topLeft, Vec2 bottomRight, Color color,
               const std::shared_ptr<Texture>& texture = nullptr, Vec2 uv0 = Vec2(0, 0),
               Vec2 uv1 = Vec2(1, 1), bool alphaMask = false, Vec4 clip = Vec4(0, 0, -1, -1));

  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Draw2D>& draws() const { return draws_; }

 private:
  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Draw2D> draws_;
};

}  // namespace eng
