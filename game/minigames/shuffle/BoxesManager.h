#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/shuffle/ShuffleDataSet.h"

namespace mischief::shuffle {

// The three boxes of the shell game: the insect's hop into the middle one, the scripted swaps
// and, once a box is tapped, bringing it to the victim while the others slide away. Swapping
// moves the boxes and not the entries of `boxes`, so boxes[1] always holds the insect.
class BoxesManager : public eng::Component {
 public:
  static constexpr float HOP_SPEED = 0.7f;        // units along the hop per second
  static constexpr float HOP_SLOPE = 1.7320509f;  // tan 60 degrees: the hop leaves at 60
  static constexpr float SHUFFLE_DELAY = 0.4f;    // after the hop
  static constexpr float SWAP_DEPTH = 0.3f;       // of each box's arc
  static constexpr float SELECT_SECONDS = 1.0f;
  static constexpr float AWAY_SPEED = 3.0f;  // of the boxes not tapped, toward -z
  static constexpr float MIN_HOP = 1e-3f;    // a shorter hop puts the insect in at once

  std::array<eng::Ref<eng::GameObject>, BOX_COUNT> boxes;
  bool bShuffleEnd = false;
  bool bSelectEnd = false;
  eng::Ref<eng::GameObject> selectBox;
  eng::Ref<eng::Transform> selectBoxTrans;
  eng::Vec3 centerPosition{0.0f};
  ShuffleDataSet shuffleData;

  // Makes the insect a child of boxes[1] (keeping where it is) and starts its hop into it;
  // the shuffle follows.
  void PutBugInBox(eng::GameObject& bug);
  // Whether the tapped box holds the insect. A box not among the three is not selected.
  bool SelectBox(eng::GameObject& box);
  void SetShuffleData(const ShuffleDataSet& data) { shuffleData = data; }
  bool IsShuffleEnd() const { return bShuffleEnd; }
  bool IsSelectEnd() const { return bSelectEnd; }
  eng::GameObject* GetSelectBox() const { return selectBox.Get(); }
  // The box among the three that `object` is or belongs to (a part of it), or null.
  eng::GameObject* BoxOf(eng::GameObject* object) const;

 protected:
  void LateUpdate() override;

 private:
  eng::Coroutine Hop(eng::Ref<eng::GameObject> bug);
  eng::Coroutine Shuffle();
  eng::Coroutine Swap(eng::Ref<eng::Transform> p, eng::Ref<eng::Transform> q, float seconds);
  eng::Coroutine SelectionMove();
};

}  // namespace mischief::shuffle
