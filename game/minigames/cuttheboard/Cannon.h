#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace mischief::cuttheboard {

// A cannon: fires along its forward at whatever living thing it sees (the character, a dog, a
// gunman) with nothing between, one shot every `_coolTime` seconds while it sees one.
class Cannon final : public eng::Component {
 public:
  eng::Vec3 _enemyRayOffset{0.0f, 0.6f, 0.0f};
  eng::Vec3 _deadPosition{0.0f};
  eng::Vec3 _deadRotation{0.0f, 0.0f, 90.0f};
  eng::Template _bulletPref;
  float speed = 4.0f;  // of its shots
  float _coolTime = 0.6f;
  bool isCoolTime = false;
  bool _isDead = false;
  bool chasingTirrger = true;
  int shots = 0;

  void EndCoolTime() { isCoolTime = false; }

 protected:
  void Update() override;

 private:
  void Fire();
  int sightWait_ = 1;
};

}  // namespace mischief::cuttheboard
