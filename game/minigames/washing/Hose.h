#pragma once
#include <functional>
#include <vector>

#include "engine/fx/ParticleCollisionQuery.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/toolkit/Draggable.h"

namespace mischief::washing {

// A hose the dragger carries over the plane before the stand: while held its particles spray
// (soap for type 0, water otherwise), and lifting it tilts its nozzle by TILT degrees a metre.
// The particles' hits of one frame are handed on together (onHits), so a game can count each
// object once a frame.
class Hose : public Draggable {
 public:
  static constexpr float TILT = -50.0f;
  static constexpr float TILT_LIMIT = -5.0f;  // the lowest counted drop, metres
  inline static const eng::Vec3 HIDDEN_AT{0.0f, -1.0f, -1.0f};
  inline static const eng::Vec3 SHOWN_AT{0.0f, 0.5f, -1.0f};

  int type = 0;  // 0 soap, other water
  eng::Ref<eng::ParticleSystem> part;
  eng::Template bubbleSoapPref;
  std::vector<eng::ParticleHit> collisionEvents;  // this frame's, so far
  float originalY = 0.0f;
  float originalAngle = 0.0f;
  float angle = 0.0f;
  std::function<void(const std::vector<eng::ParticleHit>&)> onHits;

  bool IsSoap() const { return type == 0; }
  void TurnOff();
  void Appear(float duration, std::function<void()> callback);
  void Disppear(float duration, std::function<void()> callback);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace mischief::washing
