#pragma once
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::dighole {

class DigHoleGameManager;

// The actors' side of the authored sequences: entry points the intro and prank timelines call
// to make the player and the victim act ("BoyWave", "BoyLaugh", "VictimWalk", "VictimFall",
// "VictimAngry") and to set off the blast's effects ("Boom").
class DigHoleCast : public eng::Component {
 public:
  eng::Ref<eng::Animator> boyAnim;
  eng::Ref<DigHoleGameManager> game;  // its chosen victim acts
  eng::Ref<eng::ParticleSystem> boomEffect;
  eng::Ref<eng::ParticleSystem> boomSmoke;

 protected:
  void Awake() override;

 private:
  eng::Animator* VictimAnim() const;
};

}  // namespace mischief::dighole
