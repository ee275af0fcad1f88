#pragma once
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// Runs the tweens of a World once per frame, after Update and the sequences. A tween advances by
// the game delta time (or the unscaled one, on request), starting from the frame it was created
// in: one made during frame f shows its start value at frame f and ends d seconds later.
class TweenSystem final : public WorldSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}
  static TweenSystem& Of(World& world) { return world.System<TweenSystem>(); }
  static TweenSystem& Current() { return Of(World::Current()); }

  void AfterSequences() override;

  void Add(std::shared_ptr<TweenCore> tween);
  size_t ActiveCount() const;

  // Every running top-level tween whose target is `target`. Return how many were touched.
  int KillTarget(const void* target, bool complete);
  int PauseTarget(const void* target);
  int PlayTarget(const void* target);
  int CountTarget(const void* target) const;
  void KillAll(bool complete);

 private:
  void Sweep();

  World& world_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  bool ticking_ = false;
};

}  // namespace eng
