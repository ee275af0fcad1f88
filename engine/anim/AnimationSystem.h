#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace eng {

class Animator;
class Timeline;

// Steps every active animator, then every active timeline, once per frame after Update and
// the frame's sequences (before LateUpdate), with the frame's game delta time. Within each
// list the order is creation order, so a run is reproducible; timelines go second so an
// authored sequence overrides an animator on the same object.
class AnimationSystem final : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  void Add(Animator& a);
  void Add(Timeline& t);
  void AfterSequences() override;
  size_t AnimatorCount() const { return animators_.size(); }

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Timeline>> timelines_;
};

}  // namespace eng
