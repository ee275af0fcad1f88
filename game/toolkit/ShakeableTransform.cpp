/*
 * Rebuilds the local pose each frame from the pose saved in Awake, so offsets do not pile up and,
 * with a positive exponent, zero trauma gives exactly the rest pose. Anything else that moves the
 * local transform is overwritten by the next Update.
 */
#include "game/toolkit/ShakeableTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/toolkit/PerlinNoise.h"

namespace mischief {

void ShakeableTransform::Awake() {
  seed = eng::Random::Global().Value();
  defaultPos = transform().localPosition();
  defaultRot = transform().localRotation();
}

void ShakeableTransform::Shake(float stress) {
  trauma = std::clamp(trauma + stress, 0.0f, 1.0f);
}

void ShakeableTransform::Update() {
  // An exponent above 1 softens small shakes: trauma 0.5 with exponent 2 gives a scale of 0.25.
  const float s = std::pow(trauma, traumaExponent);
  const float at = static_cast<float>(world().clock.Time()) * frequency;
  float u[6];
  // Each axis reads the noise at its own offset from the seed, so the six do not move in step;
  // 0..1 is stretched to -1..1.
  for (int k = 0; k < 6; ++k) u[k] = 2.0f * PerlinNoise(seed + static_cast<float>(k), at) - 1.0f;
  transform().SetLocalPosition(defaultPos + s * eng::Vec3(maximumTranslationShake.x * u[0],
                                                          maximumTranslationShake.y * u[1],
                                                          maximumTranslationShake.z * u[2]));
  transform().SetLocalRotation(
      defaultRot *
      eng::Euler(s * eng::Vec3(maximumAngularShake.x * u[3], maximumAngularShake.y * u[4],
                               maximumAngularShake.z * u[5])));
  // Decays after the pose is set, so new stress shows at full strength for one frame first.
  trauma = std::clamp(trauma - recoverySpeed * eng::Time::DeltaTime(), 0.0f, 1.0f);
}

}  // namespace mischief
