#include "game/minigames/exitfromroom/Hunter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/exitfromroom/Animal.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::exitfromroom {

namespace {
eng::Quat Nlerp(const eng::Quat& a, eng::Quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1.0f - t) + b * t);
}

float YawOf(MoveType t) {
  switch (t) {
    case MoveType::Top:
      return 0.0f;
    case MoveType::Bottom:
      return 180.0f;
    case MoveType::Left:
      return -90.0f;
    case MoveType::Right:
      return 90.0f;
    default:
      return 0.0f;
  }
}
}  // namespace

std::vector<int> Hunter::RayOffsets(int sightAngle) {
  std::vector<int> out;
  // Both edges: the last odd index brings the negative edge.
  for (int i = 0; i <= sightAngle + 1; ++i) out.push_back(i % 2 == 0 ? i / 2 : -(i / 2));
  return out;
}

void Hunter::Start() {
  if (_sight) {
    eng::Transform& s = _sight->transform();
    s.SetLocalScale(s.localScale() * _sightDistance);
  }
  if (!canCatch) canCatch = [](const Animal& a) { return a.place == AnimalPlace::InLine; };
  patrol_.position = transform().position();
  patrol_.rotation = transform().rotation();
  if (_moveDatas.empty()) {
    patrol_.phase = PatrolState::Phase::Ended;
    return;
  }
  BeginStep(patrol_, 0, true);
}

void Hunter::PlayState(const char* state, bool live) const {
  if (live && _animator) _animator->Play(state);
}

// Sets up step k and its delay; the step's clock starts once the delay is over.
void Hunter::BeginStep(PatrolState& s, size_t k, bool live) const {
  const HunterMoveData& m = _moveDatas[k];
  s.k = k;
  s.startRotation = s.rotation;
  if (m.MoveType == MoveType::WalkTo) {
    eng::Vec3 d = m.PosTo() - s.position;
    d.y = 0;
    s.targetRotation = glm::length(d) > 1e-5f ? eng::LookRotation(d) : s.rotation;
    s.startPosition = s.position;
  } else {
    s.targetRotation = eng::Euler(0, YawOf(m.MoveType), 0);
  }
  s.delayLeft = m.Delay;
  s.elapsed = 0.0f;
  s.duration = m.Duration;
  s.phase = PatrolState::Phase::Waiting;
  if (s.delayLeft <= 0.0f) {
    s.phase = PatrolState::Phase::Moving;
    if (m.MoveType == MoveType::WalkTo) PlayState("Walk", live);
  }
}

void Hunter::Advance(PatrolState& s, float dt, bool live) const {
  if (s.phase == PatrolState::Phase::Ended || _moveDatas.empty()) return;
  if (s.phase == PatrolState::Phase::Waiting) {
    s.delayLeft -= dt;
    if (s.delayLeft > 0.0f) return;
    s.phase = PatrolState::Phase::Moving;
    if (_moveDatas[s.k].MoveType == MoveType::WalkTo) PlayState("Walk", live);
    return;
  }
  const HunterMoveData& m = _moveDatas[s.k];
  s.elapsed += dt;
  if (m.MoveType == MoveType::WalkTo) {
    s.rotation =
        Nlerp(s.startRotation, s.targetRotation, std::min(s.elapsed / WALK_TURN_SECONDS, 1.0f));
    s.position += (m.PosTo() - s.startPosition) * dt / s.duration;
  } else {
    s.rotation = Nlerp(s.startRotation, s.targetRotation, std::min(s.elapsed / s.duration, 1.0f));
  }
  if (s.elapsed > s.duration) {
    PlayState("Idle", live);
    BeginStep(s, (s.k + 1) % _moveDatas.size(), live);
  }
}

void Hunter::Update() {
  if (_isCatching) return;
  Advance(patrol_, eng::Time::DeltaTime(), true);
  if (patrol_.phase != PatrolState::Phase::Ended)
    transform().SetPositionAndRotation(patrol_.position, patrol_.rotation);
}

PatrolState Hunter::Predict(const PatrolState& from, float dt, float frame) const {
  PatrolState s = from;
  if (_isCatching) return s;
  for (float t = 0; t < dt; t += frame) Advance(s, std::min(frame, dt - t), false);
  return s;
}

Animal* Hunter::Look() const {
  const eng::Vec3 origin = transform().position() + eng::Vec3(0, EYE_HEIGHT, 0);
  eng::Vec3 f = transform().forward();
  f.y = 0;
  if (glm::length(f) < 1e-5f) return nullptr;
  f = glm::normalize(f);
  for (int offset : RayOffsets(_sightAngle)) {
    const eng::Vec3 dir = eng::AngleAxis(static_cast<float>(offset), eng::VEC3_UP) * f;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(origin, dir, hit, _sightDistance)) continue;
    eng::Rigidbody* body = hit.rigidbody();
    eng::GameObject* go = body ? &body->gameObject() : hit.gameObject();
    if (!go) continue;
    Animal* a = go->GetComponent<Animal>();
    if (a && !a->IsDead() && (!canCatch || canCatch(*a))) return a;
  }
  return nullptr;
}

void Hunter::FixedUpdate() {
  if (!IsWatching()) return;
  if (Animal* a = Look()) {
    eng::Ref<Animal> caught(a);
    OnCatchAnimal.OnNext(a);
    if (caught && IsAlive()) PutIn(*caught);
  }
}

// How far the sight reaches along a direction: to the first wall, door or bar (animals do not
// cut the drawn fan).
static float Reach(const eng::Vec3& origin, const eng::Vec3& dir, float range) {
  for (const eng::RaycastHit& hit :
       eng::Physics::RaycastAll(eng::Ray{origin, dir}, range, eng::Physics::DEFAULT_RAYCAST_LAYERS,
                                eng::QueryTriggerInteraction::Ignore)) {
    eng::GameObject* go = hit.rigidbody() ? &hit.rigidbody()->gameObject() : hit.gameObject();
    if (go && !go->GetComponent<Animal>()) return hit.distance;
  }
  return range;
}

void Hunter::LateUpdate() {
  eng::MeshRenderer* fan = _sightFan.Get();
  if (!fan || !fan->gameObject().activeInHierarchy() || _sightDistance <= 0) return;
  if (!fan->mesh || !fan->mesh->dynamic) {
    fan->mesh = std::make_shared<eng::Mesh>();
    fan->mesh->dynamic = true;
    fan->material().doubleSided = true;
  }
  eng::Mesh& m = *fan->mesh;
  m.Clear();
  const eng::Vec3 origin = transform().position() + eng::Vec3(0, EYE_HEIGHT, 0);
  eng::Vec3 f = transform().forward();
  f.y = 0;
  if (glm::length(f) < 1e-5f) return;
  f = glm::normalize(f);
  const int steps = std::max(2, _sightAngle / 3);
  m.positions.push_back(eng::Vec3(0));
  for (int i = 0; i <= steps; ++i) {
    const float a = -_sightAngle * 0.5f + _sightAngle * static_cast<float>(i) / steps;
    const eng::Vec3 dir = eng::AngleAxis(a, eng::VEC3_UP) * f;
    const float r = Reach(origin, dir, _sightDistance) / _sightDistance;
    const float rad = glm::radians(a);
    m.positions.push_back(eng::Vec3(std::sin(rad) * r, std::cos(rad) * r, 0));
  }
  for (uint32_t i = 1; i + 1 < m.positions.size(); ++i) {
    m.indices.push_back(0);
    m.indices.push_back(i);
    m.indices.push_back(i + 1);
  }
  m.normals.assign(m.positions.size(), eng::Vec3(0, 0, -1));
  m.uvs.assign(m.positions.size(), eng::Vec2(0));
  m.RecalculateBounds();
  m.MarkChanged();
}

void Hunter::PutIn(Animal& animal) {
  _isCatching = true;
  HapticActiveManager::Impact();
  PlayState("panic", true);
  eng::Vec3 at = animal.transform().position();
  at.y = transform().position().y;
  if (glm::length(at - transform().position()) > 1e-5f) transform().LookAt(at);
}

void Hunter::Cage() {
  _isLocked = true;
  if (!cagePref || cage_) return;
  eng::Transform* parent = transform().parent();
  eng::GameObject& cage = cagePref.Instantiate(parent);
  cage.SetActive(true);
  // In the parent's frame: the hunter's place, half a unit above it, then down onto it.
  const eng::Vec3 world = transform().position();
  const eng::Vec3 end = parent ? parent->InverseTransformPoint(world) : world;
  const eng::Vec3 start = parent ? parent->InverseTransformPoint(world + eng::Vec3(0, 0.5f, 0))
                                 : world + eng::Vec3(0, 0.5f, 0);
  cage.transform().SetLocalPosition(start);
  eng::Tweens::MoveLocal(cage.transform(), end, 0.5f).SetLink(cage);
  cage_ = &cage;
}

}  // namespace mischief::exitfromroom
