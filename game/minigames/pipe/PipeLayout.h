#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::pipe {

// One pipe level as data, on the wall the pipes hang on: x to the right, y up (metres), the
// floor at y = 0. The camera looks at the wall from the front.

// The snap radius of a socket: an end let go closer than this to a free socket snaps into it.
inline constexpr float SNAP_RADIUS = 0.5f;
// A socket must lie this much inside an end's reach, or this much beyond reach and snap radius:
// an end either surely reaches it or surely does not.
inline constexpr float REACH_MARGIN = 0.15f;
// The wall: everything placed lies within x in [-WALL_HALF_WIDTH, WALL_HALF_WIDTH] and y in
// [0, WALL_HEIGHT].
inline constexpr float WALL_HALF_WIDTH = 2.7f;
inline constexpr float WALL_HEIGHT = 9.0f;

// A pipe piece. With a socket, water can come in there; with a pivot and a length, a flexible
// hose hangs from the pivot with a loose end the player drags onto a socket (the water leaves
// through it); without one, the water leaves at its fixed outlet. The final piece's outlet
// pours on the rival; any other fixed outlet spills the water where it is.
struct PipePiece {
  std::optional<eng::Vec2> socket;
  std::optional<eng::Vec2> pivot;
  float length = 0.0f;  // the hose's reach from its pivot
  std::optional<eng::Vec2> outlet;
  bool final = false;
  template <class V>
  void Visit(V&& v) {
    v("socket", socket, dataset::OPTIONAL), v("pivot", pivot, dataset::OPTIONAL),
        v("length", length, dataset::OPTIONAL), v("outlet", outlet, dataset::OPTIONAL),
        v("final", final, dataset::OPTIONAL);
  }
  bool HasEnd() const { return pivot.has_value(); }
  bool HasSocket() const { return socket.has_value(); }
};

struct PipeLayout {
  eng::Vec2 tank{-1.6f, 7.6f};  // the centre of the dirty-water tank
  PipePiece start;              // the tank's own hose: a loose end and nothing else
  std::vector<PipePiece> pieces;
  eng::Vec2 rival{1.6f, 0.0f};    // where the rival stands
  eng::Vec2 player{-2.1f, 0.0f};  // where the prankster stands
  template <class V>
  void Visit(V&& v) {
    v("tank", tank, dataset::OPTIONAL), v("start", start, dataset::REQUIRED),
        v("pieces", pieces, dataset::REQUIRED), v("rival", rival, dataset::OPTIONAL),
        v("player", player, dataset::OPTIONAL);
  }
  // Rejects a level that cannot be played as a puzzle: a start pipe with a socket (the water
  // could loop for ever) or without a loose end, pieces that are neither in nor out, not one
  // final piece, sockets too close together or at the edge of an end's reach, and, by the
  // solver, a level with no way to the rival or with no wrong way at all.
  void Check(const Where& w) const;
};

}  // namespace mischief::pipe
