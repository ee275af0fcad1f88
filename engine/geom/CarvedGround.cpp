/*
 * Keeps ground as integer polygons, one set per square block, and cuts capsules out of it with
 * Clipper. Fill and Subtract work block by block and pass their results to Store, the one place
 * that writes paths_ and outlines_, so both describe the same shape. Later cuts, areas and point
 * tests read the integer paths; the float outlines are derived for callers and never read back
 * here. Every block is empty until Fill has run.
 */
#include "engine/geom/CarvedGround.h"

#include <algorithm>
#include <cmath>

#include <polyclipping/clipper.hpp>

namespace eng {

namespace {
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

cInt ToUnits(float v) {
  return static_cast<cInt>(std::llround(v * CarvedGround::UNITS_PER_WORLD));
}
IntPoint ToUnits(Vec2 p) {
  return IntPoint(ToUnits(p.x), ToUnits(p.y));
}

// A capsule's outline, counter-clockwise, just outside the true curve.
Path Capsule(const GroundStroke& s) {
  constexpr int HALF = CarvedGround::ARC_SEGMENTS / 2;
  // Pushes the corners out so that the flat sides touch the true circle instead of cutting inside
  // it: with 24 segments, radius 1 becomes about 1.0086.
  const float r = s.radius / std::cos(3.14159265f / CarvedGround::ARC_SEGMENTS);
  Vec2 d = s.b - s.a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A stroke with a = b has no direction; any unit vector will do, as the two half circles then
  // make a full one.
  d = len > 1e-6f ? d / len : Vec2(1.0f, 0.0f);
  const float base = std::atan2(d.y, d.x);
  Path out;
  auto arc = [&](Vec2 c, float from) {
    for (int i = 0; i <= HALF; ++i) {
      const float a = from + 3.14159265f * static_cast<float>(i) / HALF;
      out.push_back(ToUnits(c + r * Vec2(std::cos(a), std::sin(a))));
    }
  };
  // Each arc sweeps half a turn counter-clockwise, first round the b end and then round the a end;
  // the straight sides come from joining the arcs.
  arc(s.b, base - 1.5707963f);
  arc(s.a, base + 1.5707963f);
  return out;
}
}  // namespace

// The grid has at least one block, and blocks are at least 0.048 wide. paths_ is sized from
// columns_ and rows_, and outlines_ from paths_, so these members must stay declared in that
// order.
CarvedGround::CarvedGround(Vec2 origin, int columns, int rows, float blockSize)
    : origin_(origin),
      columns_(std::max(1, columns)),
      rows_(std::max(1, rows)),
      blockSize_(std::max(blockSize, 4.0f * MIN_POINT_SPACING)),
      paths_(static_cast<size_t>(columns_ * rows_)),
      outlines_(paths_.size()) {}

Vec2 CarvedGround::BlockMin(int block) const {
  // Blocks are numbered row by row: with 5 columns, block 7 is column 2, row 1.
  return origin_ + blockSize_ * Vec2(static_cast<float>(block % columns_),
                                     static_cast<float>(block / columns_));
}

CarvedGround::IPath CarvedGround::Square(int block) const {
  const Vec2 lo = BlockMin(block), hi = lo + Vec2(blockSize_);
  const IntPoint a = ToUnits(lo), b = ToUnits(hi);
  // Counter-clockwise, which gives the positive area Store requires of what it keeps.
  return {{a.X, a.Y}, {b.X, a.Y}, {b.X, b.Y}, {a.X, b.Y}};
}

namespace {
Paths ToClipper(const std::vector<std::vector<CarvedGround::IPoint>>& in);
}

void CarvedGround::Fill(const std::vector<std::vector<Vec2>>& solids) {
  Paths shapes;
  for (const auto& s : solids) {
    Path p;
    for (const Vec2& v : s) p.push_back(ToUnits(v));
    if (p.size() >= 3) shapes.push_back(std::move(p));
  }
  for (int b = 0; b < BlockCount(); ++b) {
    const IPath sq = Square(b);
    Path square;
    for (const IPoint& q : sq) square.emplace_back(q.x, q.y);
    Paths out;
    // Tests solids and not shapes: a list whose outlines all have fewer than three points gives
    // empty ground, not full.
    if (solids.empty()) {
      out.push_back(square);
    } else {
      ClipperLib::Clipper c;
      c.AddPaths(shapes, ClipperLib::ptSubject, true);
      c.AddPath(square, ClipperLib::ptClip, true);
      // Non-zero filling accepts an outline of either winding, and Clipper returns outer outlines
      // with positive area.
      c.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    }
    std::vector<IPath> keep;
    for (const Path& p : out) {
      IPath q;
      for (const IntPoint& v : p) q.push_back({v.X, v.Y});
      keep.push_back(std::move(q));
    }
    Store(b, std::move(keep));
  }
}

std::vector<int> CarvedGround::Subtract(const GroundStroke& stroke) {
  GroundStroke s = stroke;
  s.radius = std::max(s.radius, 0.5f * blockSize_);
  const Path cut = Capsule(s);
  // The 1.1 margin covers the outward push of the corners in Capsule.
  const float lox = std::min(s.a.x, s.b.x) - s.radius * 1.1f;
  const float hix = std::max(s.a.x, s.b.x) + s.radius * 1.1f;
  const float loy = std::min(s.a.y, s.b.y) - s.radius * 1.1f;
  const float hiy = std::max(s.a.y, s.b.y) + s.radius * 1.1f;
  // floor, unlike a plain cast, sends -0.5 to -1, so coordinates left of the grid do not land in
  // column 0. For a stroke wholly outside, the clamped ranges come out empty and nothing is
  // touched.
  const int c0 = std::max(0, static_cast<int>(std::floor((lox - origin_.x) / blockSize_)));
  const int c1 =
      std::min(columns_ - 1, static_cast<int>(std::floor((hix - origin_.x) / blockSize_)));
  const int r0 = std::max(0, static_cast<int>(std::floor((loy - origin_.y) / blockSize_)));
  const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((hiy - origin_.y) / blockSize_)));
  std::vector<int> touched;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const int b = r * columns_ + c;
      if (paths_[b].empty()) continue;
      Paths subject = ToClipper(paths_[b]);
      ClipperLib::Clipper clip;
      clip.AddPaths(subject, ClipperLib::ptSubject, true);
      clip.AddPath(cut, ClipperLib::ptClip, true);
      Paths out;
      clip.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
      const double before = [&] {
        double a = 0;
        for (const Path& p : subject) a += ClipperLib::Area(p);
        return a;
      }();
      double after = 0;
      for (const Path& p : out) after += ClipperLib::Area(p);
      // Areas are compared because clipping may reorder points even where it removes nothing. The
      // limit is half a square unit, with a million square units to one square world unit. A
      // skipped block keeps its stored outlines and is not reported.
      if (std::abs(before - after) < 0.5) continue;  // the cut missed this block
      std::vector<IPath> keep;
      for (const Path& p : out) {
        IPath q;
        for (const IntPoint& v : p) q.push_back({v.X, v.Y});
        keep.push_back(std::move(q));
      }
      Store(b, std::move(keep));
      touched.push_back(b);
    }
  return touched;
}

void CarvedGround::Store(int block, std::vector<IPath> paths) {
  Paths p = ToClipper(paths);
  // Cleaning works in integer units, so the spacing of 0.012 becomes 12 and the least area of
  // 0.0004 becomes 400, a square of 20 by 20 units.
  ClipperLib::CleanPolygons(p, MIN_POINT_SPACING * UNITS_PER_WORLD);
  const double minArea = MIN_AREA * UNITS_PER_WORLD * UNITS_PER_WORLD;
  auto& kept = paths_[block];
  auto& outlines = outlines_[block];
  kept.clear();
  outlines.clear();
  for (Path& path : p) {
    // Cleaning can collapse a thin path to fewer than three points. If no path survives, the block
    // stays empty and later cuts skip it.
    if (path.size() < 3) continue;
    const double area = ClipperLib::Area(path);
    // A hole cannot arise (cuts are at least a block wide); a negative outline is a sliver
    // turned inside out by the cleaning and goes with the others too small to keep.
    if (area < minArea) continue;
    IPath q;
    std::vector<Vec2> w;
    for (const IntPoint& v : path) {
      q.push_back({v.X, v.Y});
      w.emplace_back(static_cast<float>(v.X / UNITS_PER_WORLD),
                     static_cast<float>(v.Y / UNITS_PER_WORLD));
    }
    kept.push_back(std::move(q));
    outlines.push_back(std::move(w));
  }
}

float CarvedGround::BlockArea(int block) const {
  double a = 0;
  for (const IPath& p : paths_[block]) {
    Path q;
    for (const IPoint& v : p) q.emplace_back(v.x, v.y);
    a += ClipperLib::Area(q);
  }
  // Areas scale with the square of the unit, hence the double division.
  return static_cast<float>(a / (UNITS_PER_WORLD * UNITS_PER_WORLD));
}

float CarvedGround::Area() const {
  float a = 0;
  for (int b = 0; b < BlockCount(); ++b) a += BlockArea(b);
  return a;
}

bool CarvedGround::Contains(Vec2 p) const {
  const int c = static_cast<int>(std::floor((p.x - origin_.x) / blockSize_));
  const int r = static_cast<int>(std::floor((p.y - origin_.y) / blockSize_));
  // The far edges are outside: with 4 columns of size 1 from x = 0, x = 4 gives column 4 and
  // returns false.
  if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return false;
  const IntPoint q = ToUnits(p);
  for (const IPath& path : paths_[r * columns_ + c]) {
    Path pp;
    for (const IPoint& v : path) pp.emplace_back(v.x, v.y);
    // PointInPolygon gives 0 outside, 1 inside and -1 on the boundary, so a point on an outline
    // counts as ground.
    if (ClipperLib::PointInPolygon(q, pp) != 0) return true;
  }
  return false;
}

namespace {
Paths ToClipper(const std::vector<std::vector<CarvedGround::IPoint>>& in) {
  Paths out;
  for (const auto& p : in) {
    Path q;
    for (const auto& v : p) q.emplace_back(v.x, v.y);
    out.push_back(std::move(q));
  }
  return out;
}
}  // namespace

}  // namespace eng
