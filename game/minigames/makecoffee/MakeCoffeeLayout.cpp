/*
 * Checks that a level can be laid out and solved, and reports each fault at its own field and
 * index. Sizes and places are held against the scene's bounds, and each emitter's path must lead
 * from the top of the ground down to the cup without touching rock. The bot carves along these
 * same paths, so a path that passes here is one a finger can follow.
 */
#include "game/minigames/makecoffee/MakeCoffeeLayout.h"

#include <cmath>

namespace mischief::makecoffee {

// The margin widens the rock on every side: one 2 wide at x = 0 with margin 0.3 covers x between
// -1.3 and 1.3. A point exactly on the widened edge counts as outside.
bool MakeCoffeeLayout::InRock(eng::Vec2 p, float margin) const {
  for (const LayoutRock& r : rocks)
    if (std::abs(p.x - r.center.x) < 0.5f * r.size.x + margin &&
        std::abs(p.y - r.center.y) < 0.5f * r.size.y + margin)
      return true;
  return false;
}

void MakeCoffeeLayout::Check(const Where& w) const {
  if (emitters.empty()) w.At("emitters").Fail("a level needs an emitter");
  // The whole cup has to fit, with 0.2 to spare on either side.
  if (std::abs(cupX) > HALF_WIDTH - CUP_HALF_WIDTH - 0.2f)
    w.At("cupX").Fail("the cup stands outside the scene");
  for (size_t i = 0; i < rocks.size(); ++i) {
    const LayoutRock& r = rocks[i];
    const Where at = w.At("rocks").At(i);
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) at.At("size").Fail("a rock needs a positive size");
    if (std::abs(r.center.x) + 0.5f * r.size.x > HALF_WIDTH ||
        r.center.y - 0.5f * r.size.y < GROUND_BOTTOM || r.center.y + 0.5f * r.size.y > GROUND_TOP)
      at.Fail("a rock must lie inside the ground");
  }
  for (size_t i = 0; i < holes.size(); ++i) {
    const LayoutHole& h = holes[i];
    const Where at = w.At("holes").At(i);
    CheckPositive(h.radius, at.At("radius"));
    // A hole reaching both the top and the bottom would let the liquid through uncarved.
    if (h.center.y + h.radius > GROUND_TOP - 0.3f && h.center.y - h.radius < GROUND_BOTTOM + 0.3f)
      at.Fail("a hole must not open the ground through");
  }
  for (size_t i = 0; i < checkpoints.size(); ++i)
    if (checkpoints[i] >= GROUND_BOTTOM || checkpoints[i] <= CUP_BOTTOM)
      w.At("checkpoints").At(i).Fail("a checkpoint lies between the ground and the cup's floor");
  for (size_t i = 0; i < emitters.size(); ++i) {
    const LayoutEmitter& e = emitters[i];
    const Where at = w.At("emitters").At(i);
    if (std::abs(e.x) > HALF_WIDTH - 0.5f) at.At("x").Fail("the emitter hangs outside the scene");
    const Where p = at.At("path");
    // This has to come first, because the checks below read the path's first and last points.
    if (e.path.size() < 2) p.Fail("a path needs two points at least");
    if (e.path.front().y < GROUND_TOP || std::abs(e.path.front().x - e.x) > 0.6f)
      p.At(size_t{0}).Fail("the path must start on the ground under its emitter");
    const eng::Vec2 last = e.path.back();
    if (last.y > GROUND_BOTTOM || std::abs(last.x - cupX) > CUP_HALF_WIDTH - 0.2f)
      p.At(e.path.size() - 1).Fail("the path must end under the ground, over the cup");
    for (size_t k = 0; k < e.path.size(); ++k) {
      if (std::abs(e.path[k].x) > HALF_WIDTH) p.At(k).Fail("the path leaves the scene");
      if (k > 0) {
        // Samples along the segment keep the channel a finger's cut away from every rock.
        const eng::Vec2 a = e.path[k - 1], b = e.path[k];
        // Eleven samples include both ends, so a segment 3 units long is tested every 0.3. The
        // margin is the cut's radius, since the channel is wider than the line.
        for (int s = 0; s <= 10; ++s)
          if (InRock(a + (b - a) * (static_cast<float>(s) / 10.0f), CUT_RADIUS))
            p.At(k).Fail("the path runs into a rock");
      }
    }
  }
}

}  // namespace mischief::makecoffee
