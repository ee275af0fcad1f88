/*
 * Runs a particle effect on the CPU, from registration to billboards. Awake adds the component to
 * the world's ParticleSimulation, whose Simulate call settles the pending auto-play, then ages,
 * moves and collides live particles, and emits last, so newborns first move on the next step.
 * Play, Stop and Simulate steer emission through playing_, emitting_ and time_. Scheduled emission
 * and Emit both go through Spawn, which enforces maxParticles.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/ParticleSimulation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
constexpr float PI = 3.14159265358979323846f;
constexpr float GRAVITY = 9.81f;
// Frame steps do not add up exactly: a burst at the end of a cycle still belongs to it.
constexpr float TIME_SLACK = 1e-5f;
}  // namespace

void ParticleSystem::Awake() {
  world().System<ParticleSimulation>().Add(*this);
  // Decided at the first step, so fields set right after AddComponent (playOnAwake among
  // them) are honoured.
  autoPlayPending_ = true;
}

void ParticleSystem::SetStartColor(const Color& c) {
  startColor_ = c;
  palette_.clear();
}

void ParticleSystem::Play() {
  autoPlayPending_ = false;
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::Stop(StopBehavior behavior) {
  // Without this, a Stop made before the first step would be undone there by playOnAwake.
  autoPlayPending_ = false;
  emitting_ = false;
  playing_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Spawn(count);
}

float ParticleSystem::SizeFactor(float t) const {
  if (!sizeOverLifetime) return 1.0f;
  if (sizeCurve.empty()) return Lerp(sizeStart, sizeEnd, t);
  if (t <= sizeCurve.front().first) return sizeCurve.front().second;
  // Takes the first key at or past t, so keys must be in ascending age. With keys (0, 0), (0.25,
  // 1), (1, 0), t = 0.5 lies a third of the way along the last segment and gives 2/3.
  for (size_t i = 1; i < sizeCurve.size(); ++i)
    if (t <= sizeCurve[i].first) {
      const auto& a = sizeCurve[i - 1];
      const auto& b = sizeCurve[i];
      float span = b.first - a.first;
      return Lerp(a.second, b.second, span > 0.0f ? (t - a.first) / span : 1.0f);
    }
  return sizeCurve.back().second;
}

void ParticleSystem::Spawn(int count) {
  if (count <= 0 || !IsAlive()) return;
  // Particles over the cap are dropped, not queued: with 990 alive and a cap of 1000, a request
  // for 50 makes 10.
  count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  // In local space these stay identity and the emitter's transform is applied on drawing; in world
  // space it is baked in at birth.
  Mat4 toSim(1.0f);
  Quat rot = QUAT_IDENTITY;
  if (simulationSpace == SimulationSpace::World) {
    toSim = transform().localToWorldMatrix();
    rot = transform().rotation();
  }
  for (int i = 0; i < count; ++i) SpawnOne(toSim, rot);
}

void ParticleSystem::SpawnOne(const Mat4& toSim, const Quat& rotToSim) {
  auto unit = [this] {
    // A uniform height plus a uniform angle spreads directions evenly over the sphere; max keeps
    // rounding from giving sqrt a negative value.
    float z = random_.Range(-1.0f, 1.0f);
    float phi = random_.Range(0.0f, 2.0f * PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vec3(r * std::cos(phi), z, r * std::sin(phi));
  };
  Vec3 pos(0.0f), dir(0.0f, 1.0f, 0.0f);
  switch (emitterShape) {
    case EmitterShape::Point:
      dir = unit();
      break;
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere:
      dir = unit();
      if (emitterShape == EmitterShape::Hemisphere) dir.y = std::abs(dir.y);
      // The cube root fills the volume evenly instead of crowding the centre: a draw of 0.125
      // lands at half the radius.
      pos = dir * (radius * std::cbrt(random_.Value()));
      break;
    case EmitterShape::Cone: {
      // The clamp stops short of 90 degrees, where the tangent blows up.
      float tanA = std::tan(std::clamp(angle, 0.0f, 89.0f) * PI / 180.0f);
      float phi = random_.Range(0.0f, 2.0f * PI);
      float u = std::sqrt(random_.Value());  // uniform over the disc
      Vec3 radial(std::cos(phi) * u, 0.0f, std::sin(phi) * u);
      pos = radial * radius;
      // Particles lean out in proportion to how far from the centre they start; a cone of
      // radius 0 spreads them over its whole angle.
      if (radius <= 0.0f) radial *= random_.Value();
      dir = glm::normalize(Vec3(0.0f, 1.0f, 0.0f) + radial * tanA);
      break;
    }
    case EmitterShape::Box:
      pos =
          Vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)) *
          boxSize;
      break;
    case EmitterShape::Edge:
      pos = Vec3(random_.Range(-radius, radius), 0.0f, 0.0f);
      break;
  }
  Particle p;
  p.position = Vec3(toSim * Vec4(pos, 1.0f));
  // Velocity takes the rotation alone, so in world space the emitter's scale spreads the start
  // points without changing speed.
  p.velocity = rotToSim * dir * Pick(startSpeed);
  // The floor keeps age / lifetime in CollectBillboards from dividing by zero.
  p.lifetime = std::max(1e-4f, Pick(startLifetime));
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  p.color =
      palette_.empty()
          ? startColor_
          : palette_[static_cast<size_t>(random_.Range(0, static_cast<int>(palette_.size())))];
  particles_.push_back(p);
}

void ParticleSystem::Collide(Particle& p, const Vec3& oldPos, const Mat4& toWorld,
                             const Mat4& toLocal) {
  bool local = simulationSpace == SimulationSpace::Local;
  // The query works in world space, so a local particle is converted for the test and its result
  // converted back. Velocities use w = 0 to leave out the translation.
  Vec3 from = local ? Vec3(toWorld * Vec4(oldPos, 1.0f)) : oldPos;
  Vec3 to = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
  ParticleHit hit;
  if (!collisionQuery->Raycast(from, to, hit)) return;
  Vec3 n = glm::length(hit.normal) > 1e-6f ? glm::normalize(hit.normal) : VEC3_UP;
  Vec3 v = local ? Vec3(toWorld * Vec4(p.velocity, 0.0f)) : p.velocity;
  Vec3 vn = n * glm::dot(v, n);
  // Reverses and scales the normal part and keeps the tangential one: velocity (3, -4, 0) on a
  // floor with bounce 0.5 becomes (3, 2, 0).
  v = (v - vn) - vn * bounce;
  // Lifts the particle slightly off the surface so that the next ray does not start on it.
  Vec3 at = hit.point + n * 1e-3f;
  p.position = local ? Vec3(toLocal * Vec4(at, 1.0f)) : at;
  p.velocity = local ? Vec3(toLocal * Vec4(v, 0.0f)) : v;
  p.age += p.lifetime * lifetimeLoss;
  // Must stay last: the callback may emit, clear or destroy the system, after which p can dangle.
  if (onCollision) onCollision(hit);
}

void ParticleSystem::Simulate(float dt) {
  if (autoPlayPending_ && playOnAwake) Play();
  autoPlayPending_ = false;
  // Taken before any callback runs, so the loop can tell whether this object still exists before
  // touching its members.
  auto life = LifeToken();
  bool local = simulationSpace == SimulationSpace::Local;
  Mat4 toWorld = transform().localToWorldMatrix();
  Mat4 toLocal = local ? glm::inverse(toWorld) : Mat4(1.0f);
  Vec3 g(0.0f, -GRAVITY * gravityModifier, 0.0f);
  // Taking gravity through the inverse keeps it pointing down in the world when the emitter is
  // tilted or scaled.
  if (local) g = Vec3(toLocal * Vec4(g, 0.0f));
  bool collide = collision && collisionQuery;

  // Age and move what is alive (swap-remove keeps it O(n); order is still deterministic).
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put so that the particle moved in from the back gets its own step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    Vec3 old = p.position;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    if (collide) {
      Collide(p, old, toWorld, toLocal);
      if (life.expired()) return;         // the callback destroyed the effect
      if (i >= particles_.size()) break;  // or cleared it
      // Goes round again without advancing i, so the age check at the top removes this particle
      // within the same call.
      if (particles_[i].age >= particles_[i].lifetime) continue;  // killed next step
    }
    ++i;
  }

  if (playing_ && emitting_) {
    float prev = time_ - startDelay;
    time_ += dt;
    float now = time_ - startDelay;
    if (now > 0.0f) {
      float end = looping ? now : std::min(now, duration);
      // Only the part of the step after the delay and, when not looping, before the end counts
      // towards the rate.
      float from = std::max(prev, 0.0f);
      if (end > from) {
        emitDebt_ += rateOverTime * (end - from);
        // The fraction carries over: at 10 per second and 60 steps per second, each step adds
        // about 0.167 and every sixth emits one. The slack lets a sum just under 1 count as 1.
        int n = static_cast<int>(emitDebt_ + 1e-4f);
        emitDebt_ -= static_cast<float>(n);
        Spawn(n);
      }
      // Each step owns [prev, now), shifted by a hair so a burst on a frame boundary lands on
      // one frame only; a burst at 0 fires on the first step after Play.
      for (const Burst& b : bursts) {
        // This also skips every burst when duration is 0, so the divisions below never see it.
        if (b.time < 0.0f || b.time >= duration) continue;
        int k0 = 0, k1 = 0;
        if (looping) {
          k0 = std::max(0, static_cast<int>(std::floor(prev / duration)));
          k1 = static_cast<int>(std::floor(now / duration));
        }
        // A long step can span several cycles. With duration 2 and a step from 1.9 to 4.1, k runs
        // 0 to 2: a burst at 0 fires at 2 and 4, one at 0.5 only at 2.5.
        for (int k = k0; k <= k1; ++k) {
          float t = static_cast<float>(k) * duration + b.time;
          if (t >= prev - TIME_SLACK && t < now - TIME_SLACK) Spawn(b.count);
        }
      }
      if (!looping && now >= duration - TIME_SLACK) emitting_ = false;
    }
  }
  // A looping system never gets here by itself, since only Stop ends its emission.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::CollectBillboards(std::vector<Billboard>& out) const {
  if (particles_.empty()) return;
  bool local = simulationSpace == SimulationSpace::Local;
  Mat4 toWorld = local ? transform().localToWorldMatrix() : Mat4(1.0f);
  out.reserve(out.size() + particles_.size());
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Billboard b;
    b.position = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
    // Only positions go through the emitter's matrix, so its scale does not enlarge the
    // billboards.
    float s = p.size * SizeFactor(t);
    b.size = Vec2(s, s);
    b.rotation = p.rotation;
    b.color = colorOverLifetime ? p.color * (colorStart + (colorEnd - colorStart) * t) : p.color;
    out.push_back(b);
  }
}

}  // namespace eng
