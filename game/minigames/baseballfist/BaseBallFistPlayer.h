#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief::baseballfist {

// A duellist: its animated character, three sets of clothes (full health, one point left,
// defeated) and its health points. Losing a bout costs a point and a layer of clothing; at none
// it is published on PlayerDied.
class BaseBallFistPlayer final : public eng::Component {
 public:
  static constexpr int START_HP = 2;

  // A set of clothes, shown or hidden as one.
  struct ClothLayer {
    std::vector<eng::Ref<eng::GameObject>> cloths;
    void Enable(bool isTrue) const;
  };

  // Every duellist's defeat, whichever it is.
  static inline eng::Subject<BaseBallFistPlayer*> PlayerDied;

  eng::Ref<eng::Animator> anim;  // taken from the object at creation when empty
  ClothLayer layer1, layer2, layer3;
  int HP = START_HP;
  // The hand props in the right hand, each named after the trigger that shows it ("Rock", ...).
  std::vector<eng::Ref<eng::GameObject>> hands;
  // The health shown on screen (optional): one object per point, the last one lost first.
  std::vector<eng::Ref<eng::GameObject>> hearts;

  // Fires `animString` and shows the hand prop of that name (hiding the others).
  void SetTrigger(const std::string& animString);
  // The ready stance while set; it puts the hand props away.
  void Prepare(bool isTrue);
  // The duel is over: the defeated one hides its shame, the other cheers.
  void SetDone();
  void TakeDamage();
  void ShowHand(const std::string& name);

 protected:
  void Awake() override;
};

}  // namespace mischief::baseballfist
