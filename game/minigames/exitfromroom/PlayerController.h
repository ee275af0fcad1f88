#pragma once
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/exitfromroom/Animal.h"
#include "game/minigames/exitfromroom/LockedDoorKey.h"
#include "game/toolkit/DragHandler.h"

namespace mischief::exitfromroom {

// Steers the line of animals with one finger. The head is a physics body driven by a velocity
// from the drag offset (screen right = +x, screen up = +z); the others follow on the head's
// recorded trail like a snake. The head alone opens cages, takes keys, opens doors and takes
// the shrinking pickup; any animal of the line dies in a live current.
class PlayerController final : public eng::Component {
 public:
  struct TrailPoint {
    eng::Vec3 position{0.0f};
    eng::Quat rotation{1, 0, 0, 0};
  };
  static constexpr float MAX_DRAG_PIXELS = 100.0f;
  static constexpr float JOIN_SECONDS = 0.6f;
  static constexpr float TAIL_GAP = 0.04f;
  static constexpr float STEP_SOUND_SECONDS = 0.28f;

  std::vector<eng::Ref<Animal>> _animalQueue;
  std::vector<eng::Ref<Animal>> _animalAddQueue;
  eng::Ref<DragHandler> _dragHandler;
  float speed = 0.008f;
  float _animationSpeed = 1.5f;
  eng::Ref<eng::Transform> _headerMarker;
  eng::Vec3 _startPos{0.0f};
  std::vector<TrailPoint> _positions;
  eng::Subject<void> OnEmptyAnimal;
  eng::Subject<eng::Transform*> OnRemoveAnimal;
  bool isTouching = false;
  int _lastIndex = 0;
  bool IsLocking = false;
  eng::Vec3 _headAnimalPos{0.0f};
  std::vector<eng::Ref<LockedDoorKey>> _keys;
  float sizeRate = 1.0f;
  float animalsSpace = 0.005f;
  bool isSmall = false;
  eng::Subject<void> _OnMove;

  const std::vector<eng::Ref<Animal>>& AnimalQueue() const { return _animalQueue; }
  Animal* Head() const { return _animalQueue.empty() ? nullptr : _animalQueue[0].Get(); }
  void SetLockState(bool locking);
  void RemoveAnimal(Animal& animal);
  float GetInterval(float size) const { return (size * 0.5f + animalsSpace) * sizeRate; }
  // Halts the line where it is: the head's velocity to zero, no more trail, frozen poses.
  void StopLine();

  // The touch streams' handlers (screen pixels, y down as the window gives them).
  void TouchStart(const eng::Vec3& p);
  void TouchMove(const eng::Vec3& p);
  void TouchEnd();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Subscribe(Animal& a);
  void Contact(Animal& a, eng::Collider* c);
  void HeadDispatch(eng::Collider& c);
  void CurrentCheck(Animal& a, eng::Collider& c);
  void MakeHead(Animal& a);
  bool FarEnough(const TrailPoint& p, const eng::Vec3& from, float size) const;
  int NewestFarEntry(int below, const eng::Vec3& from, float size) const;
  eng::Coroutine JoinTail(eng::Ref<Animal> f);
  std::vector<eng::Subscription> _observers;
  bool anchored_ = false;   // a touch start was seen for the finger now down
  float stepClock_ = 0.0f;  // game seconds to the next footstep sound while the line walks
};

}  // namespace mischief::exitfromroom
