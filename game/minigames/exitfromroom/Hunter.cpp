/*
 * Drives a hunter along its patrol, catches animals its rays touch and redraws its sight. Update
 * advances the patrol state and copies it to the transform, FixedUpdate casts the rays from that
 * pose, and LateUpdate shapes the fans after the movement. The same Advance runs on copies for
 * Predict, with live false so that no animation plays. _isCatching stops both patrol and looking;
 * _isLocked stops only the looking.
 */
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
  // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
  // shorter arc.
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

// For a sight angle of 10, i runs from 0 to 5 and gives 0, 0, 1, -1, 2, -2; an angle of 90 ends at
// 22, -22.
std::vector<int> Hunter::RayOffsets(int sightAngle) {
  std::vector<int> out;
  // Half as many rays as the sight has degrees, one degree apart, alternating sides: the rays
  // reach a quarter of the sight angle each way.
  for (int i = 0; i <= sightAngle / 2; ++i) out.push_back(i % 2 == 0 ? i / 2 : -(i / 2));
  return out;
}

// The band can be lopsided: a sight angle of 4 casts 0, 0, 1, so lo = 0 and hi = 1. The angle must
// not be negative, or there may be no ray to take the minimum of.
void Hunter::CatchBand(int sightAngle, int& lo, int& hi) {
  const std::vector<int> rays = RayOffsets(sightAngle);
  lo = *std::min_element(rays.begin(), rays.end());
  hi = *std::max_element(rays.begin(), rays.end());
}

void Hunter::Start() {
  if (_sight) {
    eng::Transform& s = _sight->transform();
    // The fans under _sight have unit radius, so this scale makes them reach _sightDistance;
    // AddFan divides by the range to match.
    s.SetLocalScale(s.localScale() * _sightDistance);
  }
  if (!canCatch) canCatch = [](const Animal& a) { return a.place == AnimalPlace::InLine; };
  patrol_.position = transform().position();
  patrol_.rotation = transform().rotation();
  if (_moveDatas.empty()) {
    // Ended keeps Update from writing the pose, so a hunter without steps stays wherever it is
    // put.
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
    // Only the heading counts; a target straight above, below or at the same place keeps the
    // present facing.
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
    // The frame that ends the delay does not move the hunter; movement begins with the next one.
    s.phase = PatrolState::Phase::Moving;
    if (_moveDatas[s.k].MoveType == MoveType::WalkTo) PlayState("Walk", live);
    return;
  }
  const HunterMoveData& m = _moveDatas[s.k];
  s.elapsed += dt;
  if (m.MoveType == MoveType::WalkTo) {
    s.rotation =
        Nlerp(s.startRotation, s.targetRotation, std::min(s.elapsed / WALK_TURN_SECONDS, 1.0f));
    // A walk covers its leg at constant speed: 3 units in 2 s at 0.02 s a frame adds 0.03. The
    // duration must not be zero here.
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
  // The last slice is cut to fit: 0.05 s in frames of 0.02 runs as 0.02, 0.02, 0.01. A frame of
  // zero would never end the loop.
  for (float t = 0; t < dt; t += frame) Advance(s, std::min(frame, dt - t), false);
  return s;
}

Animal* Hunter::Look() const {
  return LookFrom(transform().position(), transform().forward());
}

Animal* Hunter::LookFrom(const eng::Vec3& position, eng::Vec3 f) const {
  const eng::Vec3 origin = position + eng::Vec3(0, EYE_HEIGHT, 0);
  f.y = 0;
  if (glm::length(f) < 1e-5f) return nullptr;
  f = glm::normalize(f);
  // Rays go from the centre outwards and the first to hit a catchable animal wins, even if another
  // animal is nearer.
  for (int offset : RayOffsets(_sightAngle)) {
    const eng::Vec3 dir = eng::AngleAxis(static_cast<float>(offset), eng::VEC3_UP) * f;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(origin, dir, hit, _sightDistance)) continue;
    eng::Rigidbody* body = hit.rigidbody();
    // A collider may sit on a child of its body, so the animal is looked up on the body.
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
    // Subscribers may destroy the animal or this hunter, so both are checked before PutIn. The
    // hunter still counts as watching while they run.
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
    // Takes the first hit that is no animal, so the hits must come nearest first.
    if (go && !go->GetComponent<Animal>()) return hit.distance;
  }
  return range;
}

namespace {
// The renderer's mesh, made streaming on first use and emptied for this frame's shape.
eng::Mesh* FreshMesh(eng::MeshRenderer* r) {
  if (!r || !r->gameObject().activeInHierarchy()) return nullptr;
  // A mesh not yet dynamic is replaced, not edited, so other users of it keep their shape.
  if (!r->mesh || !r->mesh->dynamic) {
    r->mesh = std::make_shared<eng::Mesh>();
    r->mesh->dynamic = true;
    r->material().doubleSided = true;
  }
  r->mesh->Clear();
  return r->mesh.get();
}

// Adds a flat fan from `from` to `to` degrees off the facing `f`, each edge cut where the sight
// stops (unit radius, in the fan's local xy plane).
void AddFan(eng::Mesh& m, const eng::Vec3& origin, const eng::Vec3& f, float range, float from,
            float to) {
  if (to - from < 1e-3f) return;
  // At most 3 degrees per triangle: a slice from -45 to -22 takes ceil(23 / 3) = 8 steps, so 10
  // points and 8 triangles.
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / 3.0f)));
  // Indices count from here, so a second fan can be appended to the same mesh.
  const uint32_t centre = static_cast<uint32_t>(m.positions.size());
  m.positions.push_back(eng::Vec3(0));
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const eng::Vec3 dir = eng::AngleAxis(a, eng::VEC3_UP) * f;
    const float r = Reach(origin, dir, range) / range;
    const float rad = glm::radians(a);
    m.positions.push_back(eng::Vec3(std::sin(rad) * r, std::cos(rad) * r, 0));
  }
  for (uint32_t i = 1; i <= static_cast<uint32_t>(steps); ++i) {
    m.indices.push_back(centre);
    m.indices.push_back(centre + i);
    m.indices.push_back(centre + i + 1);
  }
}

void Finish(eng::Mesh& m) {
  m.normals.assign(m.positions.size(), eng::Vec3(0, 0, -1));
  m.uvs.assign(m.positions.size(), eng::Vec2(0));
  m.RecalculateBounds();
  m.MarkChanged();
}
}  // namespace

// The drawn sight: the catching band where the rays go, and the rest of the sight angle on
// either side of it, both stopping where walls stop the sight.
void Hunter::LateUpdate() {
  // Also keeps AddFan from dividing by a zero range.
  if (_sightDistance <= 0) return;
  eng::Mesh* cone = FreshMesh(_sightFan.Get());
  eng::Mesh* band = FreshMesh(_catchFan.Get());
  if (!cone && !band) return;
  const eng::Vec3 origin = transform().position() + eng::Vec3(0, EYE_HEIGHT, 0);
  eng::Vec3 f = transform().forward();
  f.y = 0;
  if (glm::length(f) < 1e-5f) return;
  f = glm::normalize(f);
  int lo = 0, hi = 0;
  CatchBand(_sightAngle, lo, hi);
  // A band of one ray is drawn a degree wide.
  const float from = std::min(static_cast<float>(lo), -0.5f);
  const float to = std::max(static_cast<float>(hi), 0.5f);
  const float half = _sightAngle * 0.5f;
  // With a sight angle of 90 the cone gets -45 to -22 and 22 to 45, and the band fills the gap.
  if (cone) {
    AddFan(*cone, origin, f, _sightDistance, -half, from);
    AddFan(*cone, origin, f, _sightDistance, to, half);
    Finish(*cone);
  }
  if (band) {
    AddFan(*band, origin, f, _sightDistance, from, to);
    Finish(*band);
  }
}

void Hunter::PutIn(Animal& animal) {
  _isCatching = true;
  HapticActiveManager::Impact();
  PlayState("panic", true);
  eng::Vec3 at = animal.transform().position();
  // Level with the hunter, so it turns without tipping over.
  at.y = transform().position().y;
  if (glm::length(at - transform().position()) > 1e-5f) transform().LookAt(at);
}

void Hunter::Cage() {
  // Set before the checks, so the hunter stops seeing even when no cage is dropped.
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
