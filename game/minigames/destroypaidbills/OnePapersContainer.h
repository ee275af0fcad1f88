#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"

namespace mischief::destroypaidbills {

// One stack of bills; its base point is the object's position.
class OnePapersContainer final : public eng::Component {
 public:
  static constexpr float CUTTER_SIDE_OFFSET = 4.5f;  // the blade starts over the bills' middle
  static constexpr float DEPTH_SCALE_MIN = 0.8f;
  static constexpr float DEPTH_SCALE_MAX = 1.1f;
  static constexpr float FILL = 0.85f;  // of its place a bill's thickness takes

  int distanceBetweenCutterAndTopPaper = 1;
  int paperQuantity = 0;
  float distanceEachPaper = 0.1f;
  std::vector<int> paperPrefabs;  // bill looks to draw from
  eng::Vec3 posOfCutter{0.0f};
  std::vector<eng::Ref<eng::GameObject>> papers;  // bottom to top
  std::vector<bool> cut;                          // per paper: shredded already

  void InitPaper();
  eng::Vec3 GetPosOfCutter() const;
};

}  // namespace mischief::destroypaidbills
