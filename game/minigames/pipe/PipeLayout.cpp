/*
 * Decides whether a pipe level can be played as a puzzle. Check goes from single points to single
 * pieces, then to distances between pipes, and runs the solver last. Faults are reported through a
 * Where that carries the path of the field, so the message points at the place in the data. The
 * stage builder reads optional fields without testing them and relies on the rules kept here.
 */
#include "game/minigames/pipe/PipeLayout.h"

#include <cmath>

#include "game/minigames/pipe/PipeSolver.h"

namespace mischief::pipe {

using eng::Vec2;

namespace {
// The bounds are inclusive: x = 2.7 and y = 9 still pass.
void CheckOnWall(Vec2 p, const Where& w) {
  if (std::abs(p.x) > WALL_HALF_WIDTH || p.y < 0.0f || p.y > WALL_HEIGHT)
    w.Fail("lies off the wall");
}

std::string PipeName(size_t i) {
  return i == 0 ? "the start pipe" : "pieces[" + std::to_string(i - 1) + "]";
}

// Undoes the shift of AllPipes, as PipeName does: index 3 is reported as pieces[2], and index 0 as
// the start.
Where PipeWhere(const Where& w, size_t i) {
  return i == 0 ? w.At("start") : w.At("pieces").At(i - 1);
}

// Leaves two valid shapes: a hose with pivot and length but no outlet, or a rigid piece with
// socket and outlet but no length.
void CheckPiece(const PipePiece& p, const Where& w) {
  if (p.socket) CheckOnWall(*p.socket, w.At("socket"));
  if (p.outlet) CheckOnWall(*p.outlet, w.At("outlet"));
  if (p.pivot) {
    CheckOnWall(*p.pivot, w.At("pivot"));
    // A pivot at y = 6 with length 1.6 hangs down to 4.4 and passes; the lowest point allowed is
    // the floor itself.
    CheckPositive(p.length, w.At("length"));
    // The end hangs at its full length below the pivot at the start.
    if (p.pivot->y - p.length < 0.0f) w.At("length").Fail("the hose would lie on the floor");
    if (p.outlet) w.At("outlet").Fail("a piece with a loose end pours out of that end");
  } else {
    // Zero is the field's default, so any other value means the data gave a length.
    if (p.length != 0.0f) w.At("length").Fail("only a hose with a pivot has a length");
    if (!p.socket) w.Fail("has neither a socket nor a loose end");
    if (!p.outlet) w.At("outlet").Fail("missing: the water must leave a piece without a loose end");
  }
  if (p.final && p.pivot) w.At("final").Fail("the final piece pours on the rival: no loose end");
}
}  // namespace

void PipeLayout::Check(const Where& w) const {
  CheckOnWall(tank, w.At("tank"));
  CheckOnWall(rival, w.At("rival"));
  CheckOnWall(player, w.At("player"));
  // Water from the tank that could come back into the start pipe would run round for ever.
  if (start.socket) w.At("start").At("socket").Fail("the start pipe takes no socket");
  if (start.final) w.At("start").At("final").Fail("the start pipe cannot be the final one");
  if (!start.pivot) w.At("start").At("pivot").Fail("missing: the start pipe needs a loose end");
  CheckPiece(start, w.At("start"));
  CheckNotEmpty(pieces.size(), w.At("pieces"));
  size_t finals = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    CheckPiece(pieces[i], w.At("pieces").At(i));
    finals += pieces[i].final;
  }
  if (finals != 1) w.At("pieces").Fail("expected exactly one final piece (the rival's)");

  const auto all = AllPipes(*this);
  for (size_t s = 0; s < all.size(); ++s) {
    if (!all[s]->socket) continue;
    // The inner loop starts at 1 because the start pipe may have no socket, and o < s tests each
    // pair once. Sockets exactly 1.0 apart pass.
    const Where sw = PipeWhere(w, s).At("socket");
    // Apart by two snap radii, so a drop on one never snaps into another.
    for (size_t o = 1; o < s; ++o)
      if (all[o]->socket && glm::length(*all[o]->socket - *all[s]->socket) < 2 * SNAP_RADIUS)
        sw.Fail("lies within " + std::to_string(2 * SNAP_RADIUS) + " of the socket of " +
                PipeName(o));
    for (size_t e = 0; e < all.size(); ++e) {
      if (!all[e]->pivot) continue;
      // For a hose of length 1.6, distances between 1.45 and 2.25 (1.6 + 0.5 + 0.15) are refused.
      // A piece's own hose is tested against its own socket too.
      const float d = glm::length(*all[s]->socket - *all[e]->pivot);
      if (d > all[e]->length - REACH_MARGIN && d < all[e]->length + SNAP_RADIUS + REACH_MARGIN)
        sw.Fail("lies at the edge of the reach of " + PipeName(e) + "'s hose");
    }
  }
  // The right placings are tested first, so a level whose sockets cannot all be filled, which
  // leaves both lists empty, is reported as having no way to the rival.
  const PipeSolution solved = SolvePipes(*this);
  if (solved.right.empty())
    w.At("pieces").Fail("no placing of the ends brings the water to the rival");
  if (solved.wrong.empty())
    w.At("pieces").Fail("every placing of the ends wins: there is no puzzle");
}

}  // namespace mischief::pipe
