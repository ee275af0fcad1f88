/*
 * Drives the line from touch input. A drag sets the head's velocity; while a finger is down,
 * Update records the head's pose in _positions and puts each follower on an older entry of that
 * trail, searching back from the entry of the animal ahead. Trigger contacts reach Contact, which
 * runs the head's rules first and the electric check second. A freed animal waits in
 * _animalAddQueue while JoinTail hops it to the tail, then moves to _animalQueue; RemoveAnimal
 * picks a new head from either queue. IsLocking makes the touch handlers return early.
 */
#include "game/minigames/exitfromroom/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/LoopManager.h"
#include "game/minigames/exitfromroom/Cage.h"
#include "game/minigames/exitfromroom/Electrical.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/SmallObj.h"

namespace mischief::exitfromroom {

namespace {
// Animation speed from a movement of `distance` in one frame.
float StepAnimSpeed(float distance, float factor) {
  return distance * factor / eng::Time::FIXED_DELTA_TIME;
}
}  // namespace

void PlayerController::Start() {
  if (!_dragHandler)
    if (LoopManager* loop = LoopManager::Singleton.Get()) _dragHandler = loop->dragHandler;
  if (!_dragHandler) _dragHandler = world().FindObjectOfType<DragHandler>();
  if (DragHandler* h = _dragHandler.Get()) {
    _observers.push_back(
        h->OnTouchStart().Subscribe([this](const eng::Vec3& p) { TouchStart(p); }).AddTo(*this));
    _observers.push_back(
        h->OnTouchMove().Subscribe([this](const eng::Vec3& p) { TouchMove(p); }).AddTo(*this));
    _observers.push_back(
        h->OnTouchEnd().Subscribe([this](const eng::Vec3&) { TouchEnd(); }).AddTo(*this));
  }
  for (auto& a : _animalQueue)
    if (a) {
      a->place = AnimalPlace::InLine;
      Subscribe(*a);
    }
  if (Animal* head = Head()) {
    head->Run();
    // Without this seed the first Update would count the distance from the world origin as a step.
    _headAnimalPos = head->transform().position();
  }
}

void PlayerController::Subscribe(Animal& a) {
  eng::Ref<Animal> ref(&a);
  a.OnTriggerEnt
      .Subscribe([this, ref](eng::Collider* c) {
        if (ref && c) Contact(*ref, c);
      })
      .AddTo(*this);
}

// One subscription per animal serves both rules: the head dispatch applies to whichever
// animal heads the line at the moment, the current check to every animal in it.
void PlayerController::Contact(Animal& a, eng::Collider* c) {
  if (a.place != AnimalPlace::InLine || a.IsDead()) return;
  // The head's rules may change the animal or the collider, so both are tested again before the
  // second check.
  eng::Ref<eng::Collider> col(c);
  if (Head() == &a) HeadDispatch(*c);
  if (col && a.IsAlive() && a.place == AnimalPlace::InLine) CurrentCheck(a, *col);
}

void PlayerController::SetLockState(bool locking) {
  IsLocking = locking;
  if (_headerMarker) _headerMarker->gameObject().SetActive(!locking);
}

void PlayerController::StopLine() {
  // This does not lock input: the next TouchMove of the same finger starts the line again unless
  // IsLocking is set.
  isTouching = false;
  if (Animal* head = Head())
    if (head->rigidbody && !head->rigidbody->isKinematic())
      head->rigidbody->SetVelocity(eng::Vec3(0));
  for (auto& a : _animalQueue)
    if (a) a->ChangeRunSpeed(0.0f);
}

void PlayerController::TouchStart(const eng::Vec3& p) {
  if (IsLocking) return;
  _startPos = p;
  isTouching = true;
  anchored_ = true;
  eng::Audio::Shared().Play("squeak", 0.7f);  // the head animal answers the finger
}

void PlayerController::TouchMove(const eng::Vec3& p) {
  // A finger already down when the stage began has no anchor here; it steers nothing.
  if (IsLocking || !anchored_) return;
  isTouching = true;
  Animal* head = Head();
  if (!head) return;
  // The window's y grows downwards; screen up is +z.
  eng::Vec2 d(p.x - _startPos.x, _startPos.y - p.y);
  // Speed grows with the drag up to MAX_DRAG_PIXELS. A drag 300 right and 400 up is 500 long,
  // shrinks to (60, 80) and at speed 0.008 gives a velocity of (0.48, 0, 0.64), which is 0.8 units
  // per second.
  const float len = glm::length(d);
  if (len < 0.00001f)
    d = eng::Vec2(0.0f);
  else if (len > MAX_DRAG_PIXELS)
    d *= MAX_DRAG_PIXELS / len;
  if (head->rigidbody) head->rigidbody->SetVelocity(eng::Vec3(d.x * speed, 0, d.y * speed));
  if (d != eng::Vec2(0.0f))
    head->transform().SetRotation(eng::LookRotation(eng::Vec3(d.x, 0, d.y)));
  _OnMove.OnNext();
}

void PlayerController::TouchEnd() {
  if (_animalQueue.empty() || IsLocking) return;
  // Later moves steer nothing until the next TouchStart sets a new anchor.
  anchored_ = false;
  if (Animal* head = Head(); head && head->rigidbody) head->rigidbody->SetVelocity(eng::Vec3(0));
  isTouching = false;
  for (auto& a : _animalQueue)
    if (a) a->ChangeRunSpeed(0.0f);
}

bool PlayerController::FarEnough(const TrailPoint& p, const eng::Vec3& from, float size) const {
  const eng::Vec3 d = p.position - from;
  // The interval is compared with a squared distance. With size 0.2 and sizeRate 1 it is 0.105, so
  // the entry must lie about 0.32 away.
  return glm::dot(d, d) > GetInterval(size);
}

int PlayerController::NewestFarEntry(int below, const eng::Vec3& from, float size) const {
  // Scans from newer to older and excludes below itself, so a follower cannot share the entry of
  // the animal ahead.
  for (int j = std::min(below, static_cast<int>(_positions.size())) - 1; j >= 0; --j)
    if (FarEnough(_positions[static_cast<size_t>(j)], from, size)) return j;
  return -1;
}

void PlayerController::Update() {
  // Dead references go first, because the follower loop dereferences each entry without a test.
  std::erase_if(_animalQueue, [](const eng::Ref<Animal>& a) { return !a; });
  Animal* head = Head();
  if (!head) return;
  const eng::Vec3 hp = head->transform().position();
  if (_headerMarker) _headerMarker->SetPosition(eng::Vec3(hp.x, 0.005f, hp.z));
  // Measured from real positions, not from the commanded velocity, so the legs slow down when a
  // wall holds the head.
  const float moved = glm::length(hp - _headAnimalPos);
  if (!IsLocking) head->ChangeRunSpeed(StepAnimSpeed(moved, _animationSpeed));
  _headAnimalPos = hp;
  // Little feet while the line walks.
  stepClock_ -= world().clock.DeltaTime();
  if (!IsLocking && moved > 1e-3f && stepClock_ <= 0.0f) {
    eng::Audio::Shared().Play("step", 0.5f);
    stepClock_ = STEP_SOUND_SECONDS;
  }
  if (!isTouching) return;
  _positions.push_back({hp, head->transform().rotation()});
  // Each follower's search starts below the index used by the one ahead: if the first stands at
  // entry 30 of 40, the second looks from 29 down. After the loop _lastIndex is the entry of the
  // last follower placed, and JoinTail searches from there.
  _lastIndex = static_cast<int>(_positions.size()) - 1;
  for (size_t i = 1; i < _animalQueue.size(); ++i) {
    Animal& prev = *_animalQueue[i - 1];
    Animal& a = *_animalQueue[i];
    const int j = NewestFarEntry(_lastIndex, prev.transform().position(), a.Size());
    // The trail is still too short for this animal, so it and those behind it stay where they are.
    if (j <= 0) break;
    _lastIndex = j;
    const TrailPoint& e = _positions[static_cast<size_t>(j)];
    const float moved = glm::length(e.position - a.transform().position());
    a.transform().SetPositionAndRotation(e.position, e.rotation);
    if (!IsLocking) a.ChangeRunSpeed(StepAnimSpeed(moved, _animationSpeed));
  }
}

void PlayerController::HeadDispatch(eng::Collider& c) {
  eng::GameObject& go = c.gameObject();
  if (Cage* cage = go.GetComponent<Cage>(); cage && !cage->IsAlreadyOpen) {
    // Subscribed before Open so that an event raised inside that call is not missed.
    cage->OnOpen
        .Subscribe([this](Animal* f) {
          if (f) StartCoroutine(JoinTail(eng::Ref<Animal>(f)));
        })
        .AddTo(*this);
    cage->Open();
    eng::Audio::Shared().Play("cage");
    return;
  }
  if (LockedDoorKey* key = go.GetComponent<LockedDoorKey>()) {
    if (key->taken || !_headerMarker) return;
    eng::Audio::Shared().Play("key");
    key->MoveToOwner(*_headerMarker);
    _keys.emplace_back(key);
    c.SetEnabled(false);
    return;
  }
  if (LockedDoor* door = go.GetComponent<LockedDoor>(); door && !door->IsOpen) {
    for (auto& k : _keys)
      if (k && door->CheckKey(k.Get())) {
        door->Open(*k);
        eng::Audio::Shared().Play("door");
        break;
      }
    return;
  }
  if (SmallObj* small = go.GetComponent<SmallObj>(); small && !isSmall) {
    sizeRate *= 0.6f;
    // Animals still hopping are not in this queue; JoinTail shrinks them when it sees isSmall.
    for (auto& a : _animalQueue)
      if (a) a->BecomeSmaller();
    isSmall = true;
    eng::Audio::Shared().Play("pop");
    if (Animal* head = Head()) small->GetSmallObj(head->transform());
  }
}

void PlayerController::CurrentCheck(Animal& a, eng::Collider& c) {
  eng::Transform* parent = c.transform().parent();
  // The trigger is a child of the object that holds Electrical, so the lookup goes through the
  // parent.
  Electrical* e = parent ? parent->gameObject().GetComponent<Electrical>() : nullptr;
  if (!e || !e->Death) return;
  eng::Ref<Electrical> current(e);
  eng::Ref<Animal> victim(&a);
  OnRemoveAnimal.OnNext(&a.transform());
  eng::Audio::Shared().Play("buzz");
  // The victim leaves the line before it dies, so any successor already leads when DeathAnimal
  // runs.
  if (victim) RemoveAnimal(*victim);
  if (victim) victim->DeathAnimal();
  if (current) {
    current->DeathIntervalTimer();
    if (victim) current->CreateSmokeEffect(victim->transform());
  }
}

void PlayerController::MakeHead(Animal& a) {
  a.place = AnimalPlace::InLine;
  // Followers are kinematic triggers. The head must be solid and dynamic, so that its velocity
  // moves it and walls stop it.
  if (a._collider) {
    a._collider->SetEnabled(true);
    a._collider->SetTrigger(false);
  }
  if (a.rigidbody) a.rigidbody->SetKinematic(false);
  _headAnimalPos = a.transform().position();
}

void PlayerController::RemoveAnimal(Animal& animal) {
  auto it = std::find_if(_animalQueue.begin(), _animalQueue.end(),
                         [&](const eng::Ref<Animal>& r) { return r.Get() == &animal; });
  const bool wasHead = it == _animalQueue.begin() && it != _animalQueue.end();
  if (it != _animalQueue.end()) {
    _animalQueue.erase(it);
    animal.place = AnimalPlace::Out;
    if (wasHead && !_animalQueue.empty() && _animalQueue[0]) MakeHead(*_animalQueue[0]);
  }
  if (!_animalQueue.empty()) return;
  std::erase_if(_animalAddQueue, [](const eng::Ref<Animal>& a) { return !a; });
  if (_animalAddQueue.empty()) {
    if (_headerMarker) _headerMarker->gameObject().SetActive(false);
    OnEmptyAnimal.OnNext();
    return;
  }
  eng::Ref<Animal> next = _animalAddQueue.front();
  _animalAddQueue.erase(_animalAddQueue.begin());
  _animalQueue.push_back(next);
  // The chosen animal may be in mid hop; having left _animalAddQueue, it makes its JoinTail stop
  // and take the fallback branch.
  MakeHead(*next);
}

eng::Coroutine PlayerController::JoinTail(eng::Ref<Animal> f) {
  if (!f || _animalQueue.empty()) co_return;
  f->place = AnimalPlace::Hopping;
  _animalAddQueue.push_back(f);
  const double start = eng::Time::Now();
  auto tail = [this]() -> Animal* {
    return _animalQueue.empty() ? nullptr : _animalQueue.back().Get();
  };
  auto behind = [](const Animal& t) {
    return t.transform().position() - TAIL_GAP * t.transform().forward();
  };
  // Landing spot for an animal that becomes head during its hop, fixed when the hop starts.
  eng::Vec3 fallback = tail() ? behind(*tail()) : f->transform().position();
  // The hop rides on a ground track, so its height does not pile up from frame to frame.
  eng::Vec3 ground = f->transform().position();
  auto inQueue = [&] {
    return std::any_of(_animalAddQueue.begin(), _animalAddQueue.end(),
                       [&](const eng::Ref<Animal>& a) { return a == f; });
  };
  for (;;) {
    co_await eng::NextFrame();
    if (!f) co_return;
    const float e = static_cast<float>(eng::Time::Now() - start);
    if (e > JOIN_SECONDS || !inQueue()) break;
    Animal* t = tail();
    if (!t) break;
    eng::Vec3 target = behind(*t);
    if (_lastIndex > 0) {
      const int j = NewestFarEntry(_lastIndex, t->transform().position(), f->Size());
      if (j >= 0) target = _positions[static_cast<size_t>(j)].position;
    }
    // Closes a growing share of the remaining gap, half of it per frame at 0.3 s, so the animal
    // catches a tail that keeps moving.
    ground += (target - ground) * std::clamp(e / JOIN_SECONDS, 0.0f, 1.0f);
    // The arc peaks at 0.2 halfway through JOIN_SECONDS.
    f->transform().SetPosition(ground + eng::Vec3(0, 0.2f * std::sin(e * 3.14f / JOIN_SECONDS), 0));
    eng::Vec3 look = t->transform().position();
    look.y = f->transform().position().y;
    if (glm::length(look - f->transform().position()) > 1e-5f) f->transform().LookAt(look);
  }
  if (!f) co_return;
  f->Run();
  if (f->_collider) f->_collider->SetEnabled(true);
  if (isSmall) f->BecomeSmaller();
  Subscribe(*f);
  if (inQueue()) {
    std::erase_if(_animalAddQueue, [&](const eng::Ref<Animal>& a) { return a == f; });
    f->transform().SetPosition(eng::Vec3(ground.x, 0.0f, ground.z));
    f->place = AnimalPlace::InLine;
    _animalQueue.push_back(f);
  } else {
    f->transform().SetPosition(fallback);
  }
}

}  // namespace mischief::exitfromroom
