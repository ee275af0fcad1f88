#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::washing {

// The object on the stand: its dirt layer (renderers whose material reads "_TopAlpha", drawn
// see-through by it), a dirty and a clean effect, and its small motions: a wiggle while washed
// ("wash") and a hop at the win ("Win").
class WashingTarget : public eng::Component {
 public:
  static constexpr float DIRT_GONE_AT = 0.7f;  // the share of bubbles rinsed that clears the dirt
  static constexpr float WIGGLE_DEGREES = 4.0f;
  static constexpr float WIGGLE_RATE = 14.0f;  // radians a second
  static constexpr float HOP_HEIGHT = 0.25f;

  eng::Ref<eng::ParticleSystem> dirtyEffect;
  eng::Ref<eng::ParticleSystem> cleanEffect;
  std::vector<eng::Ref<eng::MeshRenderer>> dirtyParts;
  eng::Ref<eng::Transform> body;  // what wiggles and hops

  void Wash(bool washing);
  bool Washing() const { return wash_; }
  // The dirt's "_TopAlpha": clamp(1 - p / 0.7, 0, 1) on every dirt renderer.
  void WashDirt(float progress);
  float TopAlpha() const { return topAlpha_; }
  void DirtyEffect();
  void CleanEffect();
  void StopEffect();
  void Celebrate();

 protected:
  void Update() override;

 private:
  bool wash_ = false;
  float topAlpha_ = 1.0f;
  float t_ = 0.0f;
};

}  // namespace mischief::washing
