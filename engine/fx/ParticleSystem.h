#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/fx/ParticleCollisionQuery.h"
#include "engine/render/Billboards.h"
#include "engine/time/Random.h"

namespace eng {

// A value picked per particle: constant when min == max, else uniform in [min, max].
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT: a plain number reads as a constant
  MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitterShape {
  Point,       // from the origin, in random directions
  Sphere,      // from inside a sphere of `radius`, outward
  Hemisphere,  // the upper (+y) half of the sphere
  Cone,        // from a disc of `radius`, within `angle` degrees of +y
  Box,         // from inside a box of `boxSize`, along +y
  Edge,        // from a segment of length 2 * radius along x, along +y
};

enum class SimulationSpace {
  Local,  // particles move with the emitter's transform
  World,  // particles stay where they were emitted
};

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

// A CPU particle effect, drawn as billboards. Simulated by the ParticleSimulation system after
// LateUpdate with the frame's game delta time, so it follows objects moved in LateUpdate.
//
// One cycle lasts `duration`; a looping system repeats it (bursts fire once per cycle),
// otherwise emission stops at the end and the system stops playing once its last particle
// dies. Random picks come from the system's own source: SetSeed gives a repeatable effect.
class ParticleSystem : public BillboardSource {
 public:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    Color color{1.0f};
  };
  struct Burst {
    float time = 0.0f;
    int count = 10;
  };

  // Main.
  float duration = 5.0f;
  bool looping = true;
  // Starts on the first simulation step unless Play or Stop was called before it.
  bool playOnAwake = true;
  float startDelay = 0.0f;
  MinMax startLifetime{5.0f};
  MinMax startSpeed{5.0f};
  MinMax startSize{1.0f};
  MinMax startRotation{0.0f};  // degrees
  MinMax angularVelocity{0.0f};
  float gravityModifier = 0.0f;  // times 9.81 m/s^2 down
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;

  // Emission.
  float rateOverTime = 10.0f;  // particles per second
  std::vector<Burst> bursts;

  // Shape.
  EmitterShape emitterShape = EmitterShape::Cone;
  float radius = 1.0f;
  float angle = 25.0f;
  Vec3 boxSize{1.0f};

  // Over life: colour is multiplied by a gradient start -> end, size by a curve of normalized
  // age (keys of (age, factor), linear between) or, without keys, by start -> end.
  bool colorOverLifetime = false;
  Color colorStart{1.0f};
  Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
  bool sizeOverLifetime = false;
  float sizeStart = 1.0f;
  float sizeEnd = 0.0f;
  std::vector<std::pair<float, float>> sizeCurve;

  // Collision with the world through a query; each hit is reported to onCollision.
  bool collision = false;
  std::shared_ptr<ParticleCollisionQuery> collisionQuery;
  float bounce = 0.5;        // kept fraction of the normal speed
  float lifetimeLoss = 0.0;  // fraction of the lifetime lost per hit (1 kills)
  std::function<void(const ParticleHit&)> onCollision;

  // The start colour of new particles (particles alive keep theirs). With a palette, each
  // particle picks one of its colours instead; SetStartColor clears the palette.
  void SetStartColor(const Color& c);
  Color startColor() const { return startColor_; }
  void SetStartPalette(std::vector<Color> colors) { palette_ = std::move(colors); }

  void SetSeed(uint64_t seed) { random_.Seed(seed); }

  // Starts a cycle from time 0 (no-op while already emitting).
  void Play();
  // Stops emitting at once; particles alive live out their life unless cleared too.
  void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, outside the emission schedule.
  void Emit(int count);
  // From Play until Stop, or for a non-looping system until its cycle ended and its last
  // particle died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  // Playing or still showing particles. (Object::IsAlive is the component's own life.)
  bool IsEffectAlive() const { return playing_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  // One simulation step; called by the ParticleSimulation system.
  void Simulate(float dt);
  void CollectBillboards(std::vector<Billboard>& out) const override;

 protected:
  void Awake() override;

 private:
  void Spawn(int count);
  void SpawnOne(const Mat4& toSim, const Quat& rotToSim);
  float Pick(const MinMax& m) { return m.min == m.max ? m.min : random_.Range(m.min, m.max); }
  float SizeFactor(float t) const;
  void Collide(Particle& p, const Vec3& oldPos, const Mat4& toWorld, const Mat4& toLocal);

  Random random_{Random::Global().Engine()()};
  std::vector<Particle> particles_;
  std::vector<Color> palette_;
  Color startColor_{1.0f};
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;      // since Play, delay included
  float emitDebt_ = 0.0f;  // fractional particles owed by the rate
  bool autoPlayPending_ = false;
};

}  // namespace eng
