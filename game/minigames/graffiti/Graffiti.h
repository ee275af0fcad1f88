#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::graffiti {

// One piece of a graffiti: a sprite on the car revealed as its mask is moved off it,
// diagonally right and down, step by step while the player sprays.
class Graffiti final : public eng::Component {
 public:
  eng::Ref<eng::Transform> mask;
  float drawInterval = 0.05f;
  float drawFinishTime = 1.2f;
  float drawFinishRate = 1.0f;
  eng::Vec3 offsetPos{0.0f};
  float intervalCount = 0.0f;
  float timeCount = 0.0f;
  eng::Ref<eng::SpriteRenderer> sprite;

  // One frame of spraying; the spraying time this piece has had.
  float DrawGraffiti();
  eng::Vec3 GetDrawPosition() const;
  void SetRainbow(const std::shared_ptr<eng::Material>& material);
  float GetFinishTime() const { return drawFinishTime; }

 protected:
  void Start() override;
};

}  // namespace mischief::graffiti
