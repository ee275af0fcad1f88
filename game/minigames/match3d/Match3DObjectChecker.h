#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/minigames/match3d/Match3DObject.h"
#include "game/toolkit/Connectable.h"

namespace mischief::match3d {

// The two slots under the pile. The right slot reads as taken (IsConnected with no object)
// while the left one is empty, and the dragger snaps only onto free slots, so the first object
// always goes left. Once the right one is filled too the pair is checked: equal names merge
// (the gates beside the slots open, both jump together and drop away through the gap), others
// are reverted (the right one is thrown back onto the pile).
class Match3DObjectChecker : public eng::Component {
 public:
  static constexpr float GATE_OPEN_X = 1.0f;  // gates' local x when open (0: closed)
  static constexpr float GATE_SECONDS = 0.2f;
  static constexpr float EFFECT_DELAY = 0.1f;
  static constexpr float POP_SCALE = 1.3f;
  static constexpr float POP_UP_SECONDS = 0.2f;
  static constexpr float POP_DOWN_SECONDS = 0.1f;
  static constexpr float JOIN_SECONDS = 0.2f;
  static constexpr float DROP_Y = -5.0f;
  static constexpr float DROP_SECONDS = 0.3f;
  static constexpr float REVERT_SECONDS = 0.25f;
  static constexpr eng::Vec3 REVERT_TO{0.0f, 1.5f, 1.0f};

  eng::Subject<bool> Merge;                         // true at each merge
  eng::Subject<eng::Ref<Match3DObject>> Connected;  // the object put on the left slot
  eng::Ref<Connectable> left, right;
  eng::Ref<eng::Transform> gateLeft, gateRight;
  eng::Ref<eng::ParticleSystem> mergeEffect;

  void CheckItem();
  void MergeItem(Match3DObject& item1, Match3DObject& item2);
  void RevertItem(Match3DObject& item1, Match3DObject& item2);

 protected:
  void Awake() override;

 private:
  void OnLeft(bool occupied);
  void OnRight(bool occupied);
  static Match3DObject* ObjectOn(const Connectable& slot);
};

}  // namespace mischief::match3d
