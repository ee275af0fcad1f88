#pragma once
#include "engine/scene/Math.h"

namespace eng {

// Scene-wide lighting and fog, read by the lit shaders every frame. Stages snapshot and restore
// these, and set their own, so the values are plain shared state of the running scene.
enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  static inline AmbientMode ambientMode = AmbientMode::Trilight;
  static inline Color ambientSkyColor{0.55f, 0.60f, 0.68f, 1.0f};
  static inline Color ambientEquatorColor{0.45f, 0.45f, 0.48f, 1.0f};
  static inline Color ambientGroundColor{0.25f, 0.24f, 0.22f, 1.0f};
  static inline float ambientIntensity = 1.0f;
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Linear;
  static inline Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
  static inline float fogDensity = 0.01f;
  static inline float fogStartDistance = 10.0f;
  static inline float fogEndDistance = 60.0f;
  static inline float reflectionIntensity = 1.0f;
  static inline float shadowDistance = 50.0f;
};

}  // namespace eng
