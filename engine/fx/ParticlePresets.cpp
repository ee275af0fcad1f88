/*
 * Turns a preset into concrete settings on a particle system. ApplyParticlePreset first clears
 * options that only some presets use, then writes the chosen preset's values, and last raises the
 * particle limit; it neither starts nor stops the system itself. AddParticlePreset wraps it for a
 * new component: it adds the system, stops it, applies the preset and plays it on request.
 */
#include "engine/fx/ParticlePresets.h"

#include <algorithm>

namespace eng {

void ApplyParticlePreset(ParticleSystem& ps, ParticlePreset preset) {
  // The looping presets assign no bursts, so this clear keeps a reused system from carrying
  // Confetti's burst of 120 into Dust. Fields that neither this reset nor the chosen case assigns
  // keep their present values.
  ps.bursts.clear();
  // Dust and Splash set sizeStart and sizeEnd but no curve, so keys left by Smoke or the pops must
  // go.
  ps.sizeCurve.clear();
  ps.colorOverLifetime = false;
  ps.sizeOverLifetime = false;
  ps.additive = false;
  ps.startRotation = 0.0f;
  ps.angularVelocity = 0.0f;
  switch (preset) {
    case ParticlePreset::Confetti:
      ps.shape = BillboardSource::Shape::Square;
      ps.duration = 3.0f;
      ps.looping = false;
      // With no steady rate, the burst of 120 at time 0 is the whole effect.
      ps.rateOverTime = 0.0f;
      ps.bursts = {{0.0f, 120}};
      ps.startLifetime = {2.0f, 3.0f};
      ps.startSpeed = {6.0f, 11.0f};
      ps.startSize = {0.08f, 0.15f};
      ps.startRotation = {0.0f, 360.0f};
      ps.angularVelocity = {-360.0f, 360.0f};
      ps.gravityModifier = 1.0f;
      ps.emitterShape = EmitterShape::Cone;
      ps.angle = 35.0f;
      ps.radius = 0.3f;
      ps.simulationSpace = SimulationSpace::World;
      ps.SetStartPalette({{0.96f, 0.26f, 0.36f, 1},
                          {1.0f, 0.8f, 0.2f, 1},
                          {0.2f, 0.75f, 0.95f, 1},
                          {0.45f, 0.85f, 0.35f, 1},
                          {0.7f, 0.4f, 0.95f, 1}});
      ps.colorOverLifetime = true;
      ps.colorStart = {1, 1, 1, 1};
      ps.colorEnd = {1, 1, 1, 0.6f};
      ps.maxScreenSize = 0.025f;
      break;
    case ParticlePreset::Dust:
      ps.shape = BillboardSource::Shape::SoftDisc;
      ps.duration = 1.0f;
      ps.looping = true;
      // At 12 a second and lifetimes of at most 1 second, about 12 particles are alive at once.
      ps.rateOverTime = 12.0f;
      ps.startLifetime = {0.6f, 1.0f};
      ps.startSpeed = {0.3f, 0.8f};
      ps.startSize = {0.2f, 0.4f};
      ps.gravityModifier = -0.02f;
      ps.emitterShape = EmitterShape::Hemisphere;
      ps.radius = 0.2f;
      ps.simulationSpace = SimulationSpace::World;
      ps.SetStartColor({0.72f, 0.62f, 0.5f, 0.7f});
      ps.colorOverLifetime = true;
      ps.colorStart = {1, 1, 1, 1};
      ps.colorEnd = {1, 1, 1, 0};
      ps.sizeOverLifetime = true;
      ps.sizeStart = 0.6f;
      ps.sizeEnd = 1.4f;
      break;
    case ParticlePreset::Sparks:
      ps.shape = BillboardSource::Shape::SoftDisc;
      ps.additive = true;
      ps.duration = 0.5f;
      ps.looping = false;
      ps.rateOverTime = 0.0f;
      ps.bursts = {{0.0f, 40}};
      ps.startLifetime = {0.2f, 0.5f};
      ps.startSpeed = {4.0f, 9.0f};
      ps.startSize = {0.04f, 0.08f};
      ps.gravityModifier = 0.5f;
      ps.emitterShape = EmitterShape::Point;
      ps.simulationSpace = SimulationSpace::World;
      ps.SetStartColor({1.0f, 0.85f, 0.3f, 1.0f});
      ps.colorOverLifetime = true;
      ps.colorStart = {1, 1, 1, 1};
      ps.colorEnd = {1.0f, 0.4f, 0.1f, 0.0f};
      break;
    case ParticlePreset::Splash:
      ps.shape = BillboardSource::Shape::SoftDisc;
      ps.duration = 1.0f;
      ps.looping = false;
      ps.rateOverTime = 0.0f;
      ps.bursts = {{0.0f, 30}};
      ps.startLifetime = {0.5f, 0.9f};
      ps.startSpeed = {2.0f, 4.0f};
      ps.startSize = {0.06f, 0.14f};
      ps.gravityModifier = 1.0f;
      ps.emitterShape = EmitterShape::Hemisphere;
      ps.radius = 0.1f;
      ps.simulationSpace = SimulationSpace::World;
      ps.SetStartColor({0.35f, 0.65f, 1.0f, 0.9f});
      ps.sizeOverLifetime = true;
      ps.sizeStart = 1.0f;
      ps.sizeEnd = 0.3f;
      break;
    case ParticlePreset::Smoke:
      ps.shape = BillboardSource::Shape::SoftDisc;
      ps.duration = 2.0f;
      ps.looping = true;
      ps.rateOverTime = 6.0f;
      ps.startLifetime = {1.5f, 2.5f};
      ps.startSpeed = {0.4f, 0.8f};
      ps.startSize = {0.3f, 0.5f};
      ps.startRotation = {0.0f, 360.0f};
      ps.angularVelocity = {-30.0f, 30.0f};
      ps.gravityModifier = -0.05f;
      ps.emitterShape = EmitterShape::Cone;
      ps.angle = 12.0f;
      ps.radius = 0.1f;
      ps.simulationSpace = SimulationSpace::World;
      ps.SetStartColor({0.6f, 0.6f, 0.62f, 0.6f});
      ps.colorOverLifetime = true;
      ps.colorStart = {1, 1, 1, 1};
      ps.colorEnd = {1, 1, 1, 0};
      ps.sizeOverLifetime = true;
      // These keys stand in for the sizeStart and sizeEnd pair that Dust uses; the size grows
      // fourfold, from 0.5 to 2.0.
      ps.sizeCurve = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 2.0f}};
      break;
    case ParticlePreset::HeartsPop:
    case ParticlePreset::StarsPop: {
      // Both pops share one recipe; hearts differ in shape, colour, burst count (8 against 12) and
      // the sign of gravityModifier.
      bool hearts = preset == ParticlePreset::HeartsPop;
      ps.shape = hearts ? BillboardSource::Shape::Heart : BillboardSource::Shape::Star;
      ps.duration = 1.0f;
      ps.looping = false;
      ps.rateOverTime = 0.0f;
      ps.bursts = {{0.0f, hearts ? 8 : 12}};
      ps.startLifetime = {0.6f, 1.0f};
      ps.startSpeed = {1.5f, 3.0f};
      ps.startSize = {0.15f, 0.3f};
      ps.startRotation = {-20.0f, 20.0f};
      ps.gravityModifier = hearts ? -0.1f : 0.2f;
      ps.emitterShape = EmitterShape::Sphere;
      ps.radius = 0.1f;
      // Only the pops simulate in local space; the other presets use world space.
      ps.simulationSpace = SimulationSpace::Local;
      ps.SetStartColor(hearts ? Color{1.0f, 0.35f, 0.5f, 1.0f} : Color{1.0f, 0.85f, 0.2f, 1.0f});
      ps.sizeOverLifetime = true;
      // The size overshoots to 1.2, settles at 1.0 and ends at 0, so a particle shrinks away
      // instead of vanishing at full size.
      ps.sizeCurve = {{0.0f, 0.2f}, {0.2f, 1.2f}, {0.4f, 1.0f}, {1.0f, 0.0f}};
      break;
    }
  }
  // Raises a lower limit to 200 and leaves a higher one alone; the largest burst here, 120, fits
  // within it.
  ps.maxParticles = std::max(ps.maxParticles, 200);
}

ParticleSystem& AddParticlePreset(GameObject& go, ParticlePreset preset, bool play) {
  auto& ps = go.AddComponent<ParticleSystem>();
  // Stopping and clearing comes before the settings change, so nothing emitted under the
  // component's defaults stays in the effect.
  ps.Stop(StopBehavior::StopEmittingAndClear);
  ApplyParticlePreset(ps, preset);
  ps.playOnAwake = play;  // otherwise the first step would start an effect asked not to play
  if (play) ps.Play();
  return ps;
}

}  // namespace eng
