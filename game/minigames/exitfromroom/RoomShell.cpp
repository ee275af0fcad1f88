/*
 * Builds the fixed parts of a room from its layout: ground, floor, walls and exit. The outer walls
 * are not in the layout; they are worked out from the room's size and cut open where the exit
 * rectangle meets them. BuildShell makes that opening and BuildExit fills it with the mat, arrow
 * and trigger, so both must be given the same layout.
 */
#include "game/minigames/exitfromroom/RoomShell.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Primitives.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Palette.h"
#include "game/core/ThemeMaterials.h"
#include "game/minigames/exitfromroom/RoomPieces.h"

namespace mischief::exitfromroom {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace Prim = eng::Primitives;
using namespace pieces;

const Color FLOOR_A{0.62f, 0.50f, 0.38f, 1};
const Color FLOOR_B{0.55f, 0.43f, 0.32f, 1};
const Color WALL_TOP{0.55f, 0.52f, 0.64f, 1};
const Color WALL_SIDE{0.30f, 0.27f, 0.38f, 1};

// A wall: a light top over darker sides, so the maze reads from above.
void Wall(eng::Transform& parent, const FloorRect& r) {
  eng::GameObject& w =
      Block("Wall", parent, Vec3(r.x, WALL_H * 0.5f, r.z), Vec3(r.w, WALL_H, r.d), WALL_SIDE, true);
  // The slab spans y 0.299 to 0.305 and overhangs each side by 0.002, so its faces never share a
  // plane with the wall's and do not flicker.
  eng::GameObject& top = Node("Top", w.transform(), Vec3(0, WALL_H * 0.5f + 0.002f, 0));
  Draw(top, Prim::Box(Vec3(r.w + 0.004f, 0.006f, r.d + 0.004f)), ContentMaterials::Lit(WALL_TOP),
       false);
}

// Splits [lo, hi] around the gaps.
std::vector<std::pair<float, float>> Cut(float lo, float hi,
                                         std::vector<std::pair<float, float>> gaps) {
  // Sorted because `at`, the end of what is handled so far, only moves forward. Cutting [-1.62,
  // 1.62] around (-0.3, 0.3) leaves [-1.62, -0.3] and [0.3, 1.62]; with no gaps the whole span
  // comes back.
  std::sort(gaps.begin(), gaps.end());
  std::vector<std::pair<float, float>> out;
  float at = lo;
  for (auto [a, b] : gaps) {
    if (b <= at || a >= hi) continue;
    if (a > at) out.push_back({at, a});
    // The max keeps a gap nested in an earlier one from moving the position back.
    at = std::max(at, b);
  }
  if (at < hi) out.push_back({at, hi});
  return out;
}

void OuterWalls(eng::Transform& parent, const RoomLayout& room) {
  const float hw = room.size.width * 0.5f, hd = room.size.depth * 0.5f;
  const FloorRect& e = room.exit;
  // Allows 0.05 of slack, so an exit that stops just short of the wall line still opens it. With
  // the line at 2.5, an exit ending at 2.46 counts.
  auto crosses = [](float lo, float hi, float line) {
    return lo <= line + 0.05f && hi >= line - 0.05f;
  };
  std::vector<std::pair<float, float>> top, bottom, left, right;
  if (crosses(e.z - e.d / 2, e.z + e.d / 2, hd)) top.push_back({e.x - e.w / 2, e.x + e.w / 2});
  if (crosses(e.z - e.d / 2, e.z + e.d / 2, -hd)) bottom.push_back({e.x - e.w / 2, e.x + e.w / 2});
  if (crosses(e.x - e.w / 2, e.x + e.w / 2, -hw)) left.push_back({e.z - e.d / 2, e.z + e.d / 2});
  if (crosses(e.x - e.w / 2, e.x + e.w / 2, hw)) right.push_back({e.z - e.d / 2, e.z + e.d / 2});
  // The top and bottom walls run one thickness past each side to fill the corners; the left and
  // right ones stop at the room's depth. Centres sit half a thickness outwards, which puts the
  // inner faces exactly on the room's edge.
  for (auto [a, b] : Cut(-hw - WALL_T, hw + WALL_T, top))
    Wall(parent, {(a + b) / 2, hd + WALL_T / 2, b - a, WALL_T});
  for (auto [a, b] : Cut(-hw - WALL_T, hw + WALL_T, bottom))
    Wall(parent, {(a + b) / 2, -hd - WALL_T / 2, b - a, WALL_T});
  for (auto [a, b] : Cut(-hd, hd, left))
    Wall(parent, {-hw - WALL_T / 2, (a + b) / 2, WALL_T, b - a});
  for (auto [a, b] : Cut(-hd, hd, right))
    Wall(parent, {hw + WALL_T / 2, (a + b) / 2, WALL_T, b - a});
}

void Floor(eng::Transform& parent, const RoomLayout& room) {
  // Just below the floor, so the two planes do not flicker where they overlap; it reaches 4 units
  // past the room on each side.
  eng::GameObject& ground = Node("Outside", parent, Vec3(0, -0.004f, 0));
  // The level colour theme recolours the ground, the exit mat and its arrow.
  Draw(ground, Prim::Plane(room.size.width + 8, room.size.depth + 8), ThemeMaterials::Background(),
       false);
  eng::GameObject& floor = Node("Floor", parent);
  Draw(floor, Prim::Plane(room.size.width, room.size.depth), ContentMaterials::Lit(FLOOR_A), false);
  // A checker of darker tiles.
  const float tile = 0.3f;
  const int nx = static_cast<int>(std::ceil(room.size.width / tile));
  const int nz = static_cast<int>(std::ceil(room.size.depth / tile));
  auto mesh = Prim::Plane(tile, tile);
  auto mat = ContentMaterials::Lit(FLOOR_B);
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      // Only every other tile is drawn; the floor's own colour shows through as the lighter
      // squares.
      if ((i + k) % 2) continue;
      const float x = -room.size.width / 2 + tile * (i + 0.5f),
                  z = -room.size.depth / 2 + tile * (k + 0.5f);
      // Leaves out tiles that would stick out past the room. At depth 5 there are 17 rows, and the
      // last, centred at 2.45, would end at 2.6. The 1e-3 forgives rounding for tiles that end
      // right on the edge.
      if (std::abs(x) + tile / 2 > room.size.width / 2 + 1e-3f ||
          std::abs(z) + tile / 2 > room.size.depth / 2 + 1e-3f)
        continue;
      Draw(Node("Tile", floor.transform(), Vec3(x, 0.001f, z)), mesh, mat, false);
    }
}

std::shared_ptr<eng::Mesh> ArrowMesh() {
  return Prim::Extrude({{-0.05f, -0.12f},
                        {0.05f, -0.12f},
                        {0.05f, 0.02f},
                        {0.11f, 0.02f},
                        {0.0f, 0.13f},
                        {-0.11f, 0.02f},
                        {-0.05f, 0.02f}},
                       0.01f);
}

}  // namespace

Goal& BuildExit(eng::Transform& parent, const RoomLayout& room) {
  const FloorRect& e = room.exit;
  eng::GameObject& go = Node("Exit", parent, Vec3(e.x, 0, e.z));
  eng::GameObject& mat = Node("Mat", go.transform(), Vec3(0, 0.003f, 0));
  Draw(mat, Prim::Box(Vec3(e.w, 0.004f, e.d)), ThemeMaterials::Door(), false);
  // The arrow points out of the room.
  const float hw = room.size.width / 2, hd = room.size.depth / 2;
  float yaw = 0;
  // The z edges are tested first, so an exit in a corner points along z. An exit that reaches no
  // edge keeps yaw 0.
  if (e.z + e.d / 2 >= hd)
    yaw = 0;
  else if (e.z - e.d / 2 <= -hd)
    yaw = 180;
  else if (e.x - e.w / 2 <= -hw)
    yaw = -90;
  else if (e.x + e.w / 2 >= hw)
    yaw = 90;
  eng::GameObject& arrow = Node("Arrow", go.transform(), Vec3(0, 0.01f, 0), yaw);
  eng::GameObject& a = Node("Mesh", arrow.transform());
  // Lays the upright outline flat with its tip towards +z. The tilt sits on a child, so the
  // parent's yaw still turns the arrow about the vertical.
  a.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
  // Fits the arrow to the exit's shorter side: a 0.6 by 0.4 exit gives 1.33, making the 0.25 long
  // outline about 0.33.
  const float s = std::min(e.w, e.d) / 0.3f;
  a.transform().SetLocalScale(Vec3(s));
  Draw(a, ArrowMesh(), ThemeMaterials::DoorLine(), false);
  FloorTrigger(go, Vec2(e.w, e.d));
  return go.AddComponent<Goal>();
}

void BuildShell(eng::Transform& parent, const RoomLayout& room) {
  Floor(parent, room);
  OuterWalls(parent, room);
  for (const FloorRect& w : room.walls) Wall(parent, w);
}

}  // namespace mischief::exitfromroom
