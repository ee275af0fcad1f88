#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// A cut through the ground: the capsule of `radius` round the segment a-b (a circle when a = b).
struct GroundStroke {
  Vec2 a{0.0f};
  Vec2 b{0.0f};
  float radius = 0.5f;
};

// Ground one carves through, as polygons on a grid of square blocks (so a cut redoes only the
// blocks it touches). Points are integers (1 / UNITS_PER_WORLD of a world unit) while cutting,
// so repeated cuts never drift; after each cut a block's outlines are cleaned of points closer
// than MIN_POINT_SPACING and of slivers under MIN_AREA, which the 2D physics would reject or
// trip over. No cut is narrower than a block (a thinner one is widened to a block's width):
// every piece removed then reaches its block's edge, so no block ever holds an outline with a
// hole, and each block is a set of simple outlines.
class CarvedGround {
 public:
  static constexpr double UNITS_PER_WORLD = 1000.0;
  static constexpr float MIN_POINT_SPACING = 0.012f;  // over twice Box2D's linear slop
  static constexpr float MIN_AREA = 0.0004f;
  static constexpr int ARC_SEGMENTS = 24;  // of a full circle

  CarvedGround(Vec2 origin, int columns, int rows, float blockSize);

  // Ground where `solids` (simple outlines, any winding) lie; none: every block full.
  void Fill(const std::vector<std::vector<Vec2>>& solids = {});
  // Removes the stroke; returns the blocks whose outlines changed.
  std::vector<int> Subtract(const GroundStroke& stroke);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int BlockCount() const { return columns_ * rows_; }
  float BlockSize() const { return blockSize_; }
  Vec2 Origin() const { return origin_; }
  // Corners (min, max) of a block.
  Vec2 BlockMin(int block) const;
  // The block's outlines, counter-clockwise, in world units.
  const std::vector<std::vector<Vec2>>& Outlines(int block) const { return outlines_[block]; }
  float Area() const;
  float BlockArea(int block) const;
  bool Contains(Vec2 p) const;

  // A point in integer units, as cuts work on them.
  struct IPoint {
    int64_t x, y;
  };
  using IPath = std::vector<IPoint>;

 private:
  void Store(int block, std::vector<IPath> paths);
  IPath Square(int block) const;

  Vec2 origin_;
  int columns_, rows_;
  float blockSize_;
  std::vector<std::vector<IPath>> paths_;
  std::vector<std::vector<std::vector<Vec2>>> outlines_;
};

}  // namespace eng
