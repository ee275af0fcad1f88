#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/SelectableElement.h"
#include "game/toolkit/FluidSpawner.h"

namespace mischief::prankcoffee {

// A bottle on the menu: the colour it pours, the face colour it gives, whether it is the prank
// liquid, its pour of drops, the reaction effect per victim and its pour path.
class PrankBottle : public SelectableElement {
 public:
  eng::Color liquidColor{1.0f};
  eng::Color faceColor{1.0f, 0.4f, 0.25f, 1.0f};
  bool isPrankLiquid = false;
  eng::Ref<PrankCoffeeFluidSpawner> droplet;
  std::vector<eng::Ref<eng::ParticleSystem>> effectFires;  // may hold empty entries
  eng::Vec3 pourPos1{0.0f, 0.2f, -0.3f};
  eng::Vec3 pourPos2{0.0f, 0.63f, -0.48f};
};

// One victim: the hand that takes the cup, the phone, the head and its face material.
class PrankCoffeeVictim : public eng::Component {
 public:
  eng::Ref<eng::Transform> RightHand;
  eng::Ref<eng::GameObject> Phone;
  eng::Ref<eng::MeshRenderer> TargetHead;
  int FaceMaterialIndex = 0;
  // Other parts of the skin that change colour with the head.
  std::vector<eng::Ref<eng::MeshRenderer>> skinParts;
};

}  // namespace mischief::prankcoffee
