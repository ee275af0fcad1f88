#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/CollisionListener.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"

namespace mischief::lineway {

// A line-way character. It stands still at its start until it walks a path; a guard's reach
// stops it (it slumps, "Miserable", and reports on OnCollision); a restart sends it home.
class Player final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float RESET_SECONDS = 0.4f;  // the walk back to the start
  static constexpr float STEP_WAIT = 0.02f;     // between two points of a path

  eng::Ref<eng::Animator> _animator;
  eng::Subject<void> OnCollision;  // an empty report at each guard contact while walking

  // Sneaks (the walk's animation at full speed), ending a walk home still under way: the
  // character is put at its start at once so the two moves never fight.
  void Run();
  void Dance();
  // Back to a still pose, then home to `startPos` over 0.4 s.
  void Reset(const eng::Vec3& startPos);

  // Walks the points in order: faces each at its own height, steps onto its x and z, waits
  // 0.02 s. `done` runs after the last point (at once for no points). The handle stops it.
  eng::CoroutineId Follow(std::vector<eng::Vec3> points, std::function<void()> done);
  void StopFollow(eng::CoroutineId id);
  bool IsWalking() const { return walking_; }

  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void Start() override;

 private:
  void StillPose();
  void EndHomeWalk();
  eng::Coroutine HomeWalk(eng::Vec3 to);
  eng::Coroutine Walk(std::vector<eng::Vec3> points, std::function<void()> done);

  eng::CoroutineId homeRoutine_;
  eng::TweenHandle homeTween_;
  eng::Vec3 home_{0.0f};
  bool goingHome_ = false;
  eng::CoroutineId walk_;
  bool walking_ = false;
};

}  // namespace mischief::lineway
