#pragma once
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"

namespace mischief::smashhead {

// One victim variant: walks back and forth between its two walk points, turning to face the
// way it goes, while its hit guide (a ring on the ground) keeps level with it in x. Once struck
// it stops where it is, dazed.
class SmashHeadVictim final : public eng::Component {
 public:
  static constexpr float TURN_SECONDS = 0.3f;
  static constexpr float HIT_DELAY = 0.2f;  // from the swing to the blow landing

  eng::Ref<eng::Transform> trans;  // its own transform (set at creation when empty)
  eng::Ref<eng::Transform> walkPoint1, walkPoint2;
  float speed = 2.0f;  // seconds per leg of the walk
  eng::Ref<eng::GameObject> hitGuide;
  eng::Ref<eng::ParticleSystem> hitParticle;
  eng::Ref<eng::Transform> VictimHead;  // where a dropped piece sits on the head
  eng::Ref<eng::Animator> anim;

  // The blow: after HIT_DELAY the "Hit" reaction and the particles, and the walk stops there.
  void GetHit();
  void ShowHitGuide(bool isTrue);
  void WalkToPoint1();
  void WalkToPoint2();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void WalkTo(const eng::Ref<eng::Transform>& to, const eng::Ref<eng::Transform>& from, bool first);
  eng::Coroutine Struck();
};

}  // namespace mischief::smashhead
