#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

class Animal;

// One patrol step.
struct HunterMoveData {
  exitfromroom::MoveType MoveType = exitfromroom::MoveType::Top;
  float Duration = 1.0f;
  eng::Ref<eng::Transform> _posTo;  // WalkTo only
  eng::Vec3 posToFallback{0.0f};    // used when _posTo is unset
  float Delay = 0.0f;
  eng::Vec3 PosTo() const { return _posTo ? _posTo->position() : posToFallback; }
};

// Where a patrol stands: the step, what it is doing and the pose it drives. Advancing a copy
// predicts the hunter's pose, which the stage's bot uses to time its crossings.
struct PatrolState {
  enum class Phase { Waiting, Moving, Ended };
  Phase phase = Phase::Ended;
  size_t k = 0;
  float delayLeft = 0.0f;
  float elapsed = 0.0f;
  float duration = 0.0f;
  eng::Quat startRotation{1, 0, 0, 0};
  eng::Quat targetRotation{1, 0, 0, 0};
  eng::Vec3 startPosition{0.0f};
  eng::Vec3 position{0.0f};
  eng::Quat rotation{1, 0, 0, 0};
};

// A guard of the room. It follows its patrol of turns and walks forever and watches a fan of
// rays in front of it; the first animal of the line a ray touches is caught. Walls and other
// objects stop the rays. After its first catch it panics and neither moves nor looks again.
class Hunter final : public eng::Component {
 public:
  static constexpr float EYE_HEIGHT = 0.1f;
  static constexpr float WALK_TURN_SECONDS = 0.4f;

  eng::Ref<eng::GameObject> _sight;  // the drawn fan (a unit-radius fan, scaled at start)
  int _sightAngle = 90;
  float _sightDistance = 1.0f;
  eng::Ref<eng::Animator> _animator;
  std::vector<HunterMoveData> _moveDatas;
  eng::Template cagePref;
  eng::Ref<eng::GameObject> SightObject;
  // The drawn sight, reshaped every frame to stop where walls stop it (unit radius, under
  // _sight; flat in its local xy plane): the catching band, where the rays go, and the rest of
  // the sight angle on either side of it, drawn paler.
  eng::Ref<eng::MeshRenderer> _catchFan;
  eng::Ref<eng::MeshRenderer> _sightFan;
  bool _isCatching = false;
  bool _isLocked = false;
  eng::Subject<Animal*> OnCatchAnimal;
  // Which animals may be caught; by default those of the line.
  std::function<bool(const Animal&)> canCatch;

  // The reward help: drops a cage over the hunter; it never sees again (its patrol goes on).
  void Cage();
  void PutIn(Animal& animal);
  bool IsWatching() const { return !_isCatching && !_isLocked; }

  const PatrolState& Patrol() const { return patrol_; }
  // The patrol advanced by `dt` in frames of `frame` seconds (the hunter itself is untouched).
  PatrolState Predict(float dt, float frame = 1.0f / 60.0f) const {
    return Predict(patrol_, dt, frame);
  }
  // The same from a given patrol state (to forecast step by step).
  PatrolState Predict(const PatrolState& from, float dt, float frame = 1.0f / 60.0f) const;
  // The yaw offsets of the sight rays, in the order cast: 0, 0, +1, -1, +2, -2, ... degrees,
  // one ray per two degrees of sight, so they reach a quarter of the sight angle each way.
  static std::vector<int> RayOffsets(int sightAngle);
  // The outermost rays each way (degrees off the facing; lo <= 0 <= hi).
  static void CatchBand(int sightAngle, int& lo, int& hi);
  // The animal the sight sees now, if any (does not catch).
  Animal* Look() const;
  // The same from another place and facing (to ask what another moment of the patrol would see).
  Animal* LookFrom(const eng::Vec3& position, eng::Vec3 forward) const;
  eng::GameObject* DroppedCage() const { return cage_.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Advance(PatrolState& s, float dt, bool live) const;
  void BeginStep(PatrolState& s, size_t k, bool live) const;
  void PlayState(const char* state, bool live) const;
  PatrolState patrol_;
  eng::Ref<eng::GameObject> cage_;
};

}  // namespace mischief::exitfromroom
