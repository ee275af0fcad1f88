/*
 * Runs particle systems in small worlds and compares particle counts, states, colours, positions
 * and collision hits with values worked out by hand. Most tests begin with a motionless emitter
 * that emits nothing until told to, then switch on just the feature under test. Expected values
 * assume 60 steps per second and a particle born on one step first moving on the next. Fresh
 * worlds keep the cases of a table apart, and fixed seeds make the random ones repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "engine/fx/ParticlePresets.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// A still emitter: no shape spread, no motion, so positions are easy to reason about.
ParticleSystem& Still(GameObject& go) {
  // The 10 s lifetime outlasts the runs here, so a count falls only when a test shortens it,
  // clears the system or makes particles die on impact. With the rate at zero, particles come from
  // what the test adds.
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.SetSeed(7);
  ps.startSpeed = 0.0f;
  ps.emitterShape = EmitterShape::Point;
  ps.rateOverTime = 0.0f;
  ps.startLifetime = 10.0f;
  return ps;
}

TEST(ParticleSystemTest, CountsFollowRateBurstsAndLifetime) {
  struct Case {
    const char* name;
    std::function<void(ParticleSystem&)> setup;
    double runFor;
    size_t expected;
  } cases[] = {
      // 10/s, each living 0.95 s (57 frames): ten alive at any time once warmed up.
      {"rate",
       [](auto& p) {
         p.rateOverTime = 10.0f;
         p.startLifetime = 0.95f;
       },
       3.0, 10},
      {"burst",
       [](auto& p) {
         p.bursts = {{0.0f, 25}};
       },
       1.0, 25},
      // A looping 1 s cycle fires its burst at 0, 1 and 2.
      {"burst per cycle",
       [](auto& p) {
         p.duration = 1.0f;
         // Three bursts of 5 give 15, since the 10 s lifetime keeps the earlier ones alive through
         // the 2.5 s run.
         p.bursts = {{0.0f, 5}};
       },
       2.5, 15},
      {"later burst",
       [](auto& p) {
         // The run stops at 0.4 s, short of the second burst, so only the first 3 particles exist.
         p.bursts = {{0.0f, 3}, {0.5f, 4}};
       },
       0.4, 3},
      {"cap",
       [](auto& p) {
         // The burst asks for 100 at once, and the cap cuts it to 30.
         p.maxParticles = 30;
         p.bursts = {{0.0f, 100}};
       },
       0.1, 30},
      // 60/s after a 0.5 s delay: half a second of emission.
      {"delay",
       [](auto& p) {
         p.startDelay = 0.5f;
         p.rateOverTime = 60.0f;
       },
       1.0, 30},
      // Emission ends with a non-looping cycle; short lives are all gone by then.
      {"one cycle",
       [](auto& p) {
         p.looping = false;
         p.duration = 1.0f;
         p.rateOverTime = 30.0f;
         p.startLifetime = 0.2f;
       },
       2.0, 0},
  };
  for (const auto& c : cases) {
    World world;
    auto& ps = Still(GameObject::Create("fx"));
    c.setup(ps);
    world.RunFor(c.runFor);
    EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
  }
}

TEST(ParticleSystemTest, RandomLifetimesAreRepeatableWithASeed) {
  auto run = [](uint64_t seed) {
    World world;
    auto& ps = Still(GameObject::Create("fx"));
    ps.SetSeed(seed);
    // Lifetimes spread over 0.5 to 1.5 s, so at 1 s roughly 100 of the 200 should remain. The
    // bounds of 60 and 140 leave ample room for another random sequence.
    ps.startLifetime = {0.5f, 1.5f};
    ps.bursts = {{0.0f, 200}};
    world.RunFor(1.0);
    return ps.particleCount();
  };
  size_t a = run(42);
  EXPECT_EQ(a, run(42));
  EXPECT_GT(a, 60u);  // about half of them outlive 1 s
  EXPECT_LT(a, 140u);
}

TEST(ParticleSystemTest, NonLoopingSystemEndsByItself) {
  World world;
  auto& ps = Still(GameObject::Create("fx"));
  ps.looping = false;
  ps.duration = 0.5f;
  ps.startLifetime = 1.0f;
  ps.bursts = {{0.0f, 4}};
  world.RunFor(1.0);  // the cycle is over, particles still alive
  // A system that runs out by itself still counts as playing while particles live, though it no
  // longer emits.
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsEmitting());
  world.RunFor(0.5);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsEffectAlive());
}

TEST(ParticleSystemTest, PlayOnAwakeIsReadAtTheFirstStep) {
  World world;
  auto& off = Still(GameObject::Create("off"));
  off.playOnAwake = false;  // set after AddComponent: still honoured
  off.bursts = {{0.0f, 3}};
  auto& on = Still(GameObject::Create("on"));
  on.bursts = {{0.0f, 3}};
  world.RunFrames(5);
  EXPECT_FALSE(off.IsPlaying());
  EXPECT_EQ(off.particleCount(), 0u);
  EXPECT_TRUE(on.IsPlaying());
  EXPECT_EQ(on.particleCount(), 3u);
}

TEST(ParticleSystemTest, StopLetsParticlesDieWhileClearRemovesThem) {
  World world;
  auto& ps = Still(GameObject::Create("fx"));
  ps.rateOverTime = 30.0f;
  ps.startLifetime = 0.5f;
  // 30 per second living 0.5 s settles at about 15 alive, clear of the lower bound of 10.
  world.RunFor(1.0);
  size_t before = ps.particleCount();
  ASSERT_GT(before, 10u);

  ps.Stop();
  // Unlike a cycle that runs out, an explicit Stop ends playing at once, while the effect stays
  // alive until its last particle dies.
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsEffectAlive());
  world.RunFor(0.25);
  EXPECT_GT(ps.particleCount(), 0u);
  EXPECT_LT(ps.particleCount(), before);  // no new ones, the old ones dying
  // 0.25 + 0.3 = 0.55 s since Stop, longer than the 0.5 s lifetime, so even the last particle born
  // is gone.
  world.RunFor(0.3);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.IsEffectAlive());

  ps.Play();
  world.RunFor(1.0);
  ps.Clear();  // clears but keeps emitting
  EXPECT_EQ(ps.particleCount(), 0u);
  world.RunFor(0.2);
  EXPECT_GT(ps.particleCount(), 0u);
  ps.Stop(StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0u);
  world.RunFor(0.2);
  EXPECT_EQ(ps.particleCount(), 0u);
}

TEST(ParticleSystemTest, StartColorSetAtRunTimeAppliesToNewParticles) {
  World world;
  auto& ps = Still(GameObject::Create("fx"));
  // The colour change at 0.25 s falls between the two births, so each particle should keep the
  // colour that was set when it was born.
  ps.bursts = {{0.0f, 1}, {0.5f, 1}};
  ps.colorOverLifetime = true;
  ps.colorStart = {1, 1, 1, 1};
  ps.colorEnd = {1, 1, 1, 0};
  ps.startLifetime = 2.0f;
  ps.SetStartColor({1, 0, 0, 1});
  world.RunFor(0.25);
  ps.SetStartColor({0, 0, 1, 1});
  world.RunFor(0.85);  // the first particle is at about half its life
  std::vector<Billboard> out;
  ps.CollectBillboards(out);
  ASSERT_EQ(out.size(), 2u);
  // Alpha fades from 1 to 0 over 2 s, so it tells age: after 1.1 s the first particle is near 0.45
  // and the second, born at 0.5 s, near 0.7. Sorting by alpha therefore puts the older one first.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.color.a < b.color.a; });
  EXPECT_EQ(Vec3(out[0].color), Vec3(1, 0, 0));  // older: red, faded to about half
  EXPECT_NEAR(out[0].color.a, 0.45f, 0.02f);
  EXPECT_EQ(Vec3(out[1].color), Vec3(0, 0, 1));
}

TEST(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    World world;
    auto& go = GameObject::Create("fx");
    go.transform().SetPosition({1, 2, 3});
    auto& ps = Still(go);
    ps.simulationSpace = space;
    ps.bursts = {{0.0f, 1}};
    // The particle must be born before the emitter moves; otherwise both spaces would give the
    // same position. It sits at the emitter's own origin, so the later turn does not shift the
    // local one.
    world.Frame();
    go.transform().SetPosition({5, 2, 3});
    go.transform().SetEulerAngles({0, 90, 0});
    world.Frame();
    std::vector<Billboard> out;
    ps.CollectBillboards(out);
    ASSERT_EQ(out.size(), 1u);
    Vec3 expected = space == SimulationSpace::Local ? Vec3(5, 2, 3) : Vec3(1, 2, 3);
    EXPECT_LT(glm::length(out[0].position - expected), 1e-4f);
  }
}

TEST(ParticleSystemTest, GravityAndShapes) {
  World world;
  auto& ps = Still(GameObject::Create("fx"));
  ps.gravityModifier = 1.0f;
  ps.bursts = {{0.0f, 1}};
  world.RunFor(1.0);
  EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f * 59.0f / 60.0f, 1e-3f);  // 59 steps since birth

  struct Case {
    EmitterShape shape;
    std::function<bool(const ParticleSystem::Particle&)> ok;
  } cases[] = {
      {EmitterShape::Cone,
       [](auto& p) {  // within 30 degrees of +y, from a disc of radius 1
         // The y part of a unit vector is the cosine of its angle to +y, so 30 degrees means at
         // least about 0.866.
         Vec3 d = glm::normalize(p.velocity);
         return d.y >= std::cos(30.0f * 3.14159f / 180.0f) - 1e-4f &&
                std::abs(p.position.y) < 1e-5f && glm::length(p.position) <= 1.0f + 1e-5f;
       }},
      {EmitterShape::Hemisphere,
       [](auto& p) { return p.velocity.y >= 0.0f && glm::length(p.position) <= 1.0f + 1e-5f; }},
      {EmitterShape::Sphere, [](auto& p) { return glm::length(p.position) <= 1.0f + 1e-5f; }},
      {EmitterShape::Box,
       [](auto& p) {
         // The box is centred on the emitter, so a size of 2, 1, 3 gives limits of 1, 0.5 and 1.5
         // either way.
         return std::abs(p.position.x) <= 1.0f && std::abs(p.position.y) <= 0.5f &&
                std::abs(p.position.z) <= 1.5f && p.velocity.y > 0.0f;
       }},
      {EmitterShape::Edge,
       [](auto& p) {
         return std::abs(p.position.x) <= 1.0f && p.position.y == 0.0f && p.position.z == 0.0f;
       }},
  };
  for (const auto& c : cases) {
    World w;
    auto& s = GameObject::Create("fx").AddComponent<ParticleSystem>();
    s.SetSeed(3);
    s.emitterShape = c.shape;
    s.radius = 1.0f;
    s.angle = 30.0f;
    s.boxSize = {2, 1, 3};
    s.startSpeed = 1.0f;
    s.rateOverTime = 0.0f;
    s.Emit(200);  // born now, not yet moved
    // Guards against a shape that puts every particle at one point, which could pass the bounds
    // checks.
    bool spread = false;
    for (const auto& p : s.particles()) {
      ASSERT_TRUE(c.ok(p)) << static_cast<int>(c.shape);
      spread |= glm::length(p.position - s.particles()[0].position) > 0.1f;
    }
    EXPECT_TRUE(spread) << static_cast<int>(c.shape);
  }
}

// The ground plane y = 0, as physics would report it.
class FloorQuery : public ParticleCollisionQuery {
 public:
  GameObject* floor = nullptr;
  int casts = 0;
  // Reports only downward crossings: a segment that starts below the plane, or ends on or above
  // it, is no hit. That also keeps the divisor positive. From y = 0.3 to y = -0.1, t is 0.3 / 0.4
  // = 0.75, and the point lands on y = 0.
  bool Raycast(const Vec3& from, const Vec3& to, ParticleHit& hit) override {
    ++casts;
    if (from.y < 0.0f || to.y >= 0.0f) return false;
    float t = from.y / (from.y - to.y);
    hit.point = from + (to - from) * t;
    hit.normal = VEC3_UP;
    hit.object = floor;
    return true;
  }
};

TEST(ParticleSystemTest, CollisionReportsEachHitAndBounces) {
  World world;
  auto& floor = GameObject::Create("Floor");
  auto& go = GameObject::Create("fx");
  // The emitter sits 1 above the floor, so in the particles' local space the floor lies at y = -1.
  go.transform().SetPosition({0, 1, 0});
  auto& ps = Still(go);
  ps.simulationSpace = SimulationSpace::Local;  // hits still come in world space
  ps.gravityModifier = 1.0f;
  ps.bursts = {{0.0f, 3}};
  ps.emitterShape = EmitterShape::Edge;
  ps.radius = 0.5f;
  auto query = std::make_shared<FloorQuery>();
  query->floor = &floor;
  ps.collision = true;
  ps.collisionQuery = query;
  ps.bounce = 0.5f;
  std::vector<ParticleHit> hits;
  ps.onCollision = [&](const ParticleHit& h) { hits.push_back(h); };

  // Long enough for one hit each and no more: halving the impact speed makes the bounce last about
  // another 0.45 s, so a second hit could not come before about 0.9 s.
  world.RunFor(0.5);  // a 1 m fall takes about 0.45 s
  ASSERT_EQ(hits.size(), 3u);
  for (const auto& h : hits) {
    EXPECT_EQ(h.object, &floor);
    EXPECT_NEAR(h.point.y, 0.0f, 1e-5f);
    EXPECT_LE(std::abs(h.point.x), 0.5f);
  }
  for (const auto& p : ps.particles()) {
    EXPECT_GT(p.position.y, -1.0f);  // above the floor, in local space
  }
  EXPECT_GT(ps.particles()[0].velocity.y, 0.0f);  // bouncing back up

  // lifetimeLoss 1 kills a particle at its first hit.
  hits.clear();
  ps.lifetimeLoss = 1.0f;
  // Removes the three bouncing particles, so the hits and the final count concern just the two
  // emitted next.
  ps.Clear();
  ps.Emit(2);
  world.RunFor(0.6);
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_EQ(ps.particleCount(), 0u);

  // A callback that destroys the effect ends the step safely.
  ps.onCollision = [&](const ParticleHit&) { DestroyNow(go); };
  // Several particles reach the floor in the same step, and the first callback destroys their
  // owner. From then on ps and go dangle, so the check looks the object up by name in the world.
  ps.Emit(5);
  world.RunFor(0.6);
  EXPECT_EQ(world.Find("fx"), nullptr);
}

TEST(ParticlePresetsTest, EveryPresetEmitsItsLook) {
  struct Case {
    ParticlePreset preset;
    BillboardSource::Shape shape;
    bool additive;
  } cases[] = {
      {ParticlePreset::Confetti, BillboardSource::Shape::Square, false},
      {ParticlePreset::Dust, BillboardSource::Shape::SoftDisc, false},
      {ParticlePreset::Sparks, BillboardSource::Shape::SoftDisc, true},
      {ParticlePreset::Splash, BillboardSource::Shape::SoftDisc, false},
      {ParticlePreset::Smoke, BillboardSource::Shape::SoftDisc, false},
      {ParticlePreset::HeartsPop, BillboardSource::Shape::Heart, false},
      {ParticlePreset::StarsPop, BillboardSource::Shape::Star, false},
  };
  for (const auto& c : cases) {
    World world;
    auto& ps = AddParticlePreset(GameObject::Create("fx"), c.preset);
    world.RunFor(0.2);
    EXPECT_GT(ps.particleCount(), 0u) << static_cast<int>(c.preset);
    EXPECT_EQ(ps.shape, c.shape);
    EXPECT_EQ(ps.additive, c.additive);
  }
  World world;
  auto& confetti = AddParticlePreset(GameObject::Create("fx"), ParticlePreset::Confetti);
  world.Frame();
  // The set drops repeats, so its size is the number of distinct RGB colours. Alpha is left out.
  std::set<std::tuple<float, float, float>> colours;
  for (const auto& p : confetti.particles()) colours.insert({p.color.r, p.color.g, p.color.b});
  EXPECT_GE(colours.size(), 4u);  // multi-coloured
  world.RunFor(4.0);
  EXPECT_FALSE(confetti.IsEffectAlive());  // a one-shot that ends by itself
}

}  // namespace
}  // namespace eng
