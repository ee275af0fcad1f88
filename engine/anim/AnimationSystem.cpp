/*
 * Holds registered animators and timelines in two lists and steps the active ones on each
 * AfterSequences call. Dead entries are skipped during the walk and erased only after both loops,
 * so indices stay valid while updates run.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"

namespace eng {

void AnimationSystem::Add(Animator& a) {
  animators_.emplace_back(&a);
}
void AnimationSystem::Add(Timeline& t) {
  timelines_.emplace_back(&t);
}

void AnimationSystem::AfterSequences() {
  float dt = world_.clock.DeltaTime();
  bool dead = false;
  // Index loops: a clip event may create another animator, which appends to the list.
  for (size_t i = 0; i < animators_.size(); ++i) {
    // Fetched anew on each turn, because an earlier update may have destroyed this animator.
    Animator* a = animators_[i].Get();
    if (!a) {
      dead = true;
      continue;
    }
    if (a->IsActiveAndEnabled()) a->Update(dt);
  }
  for (size_t i = 0; i < timelines_.size(); ++i) {
    Timeline* t = timelines_[i].Get();
    if (!t) {
      dead = true;
      continue;
    }
    if (t->IsActiveAndEnabled()) t->Step(dt);
  }
  if (dead) {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(timelines_, [](const Ref<Timeline>& r) { return !r; });
  }
}

}  // namespace eng
