/*
 * Fills a stack with bills of randomly chosen looks and works out where the blade starts above it.
 * InitPaper keeps papers and cut at equal length, since Cutter uses one index for both.
 */
#include "game/minigames/destroypaidbills/OnePapersContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "game/minigames/destroypaidbills/BillLooks.h"

namespace mischief::destroypaidbills {

void OnePapersContainer::InitPaper() {
  papers.clear();
  cut.clear();
  if (paperPrefabs.empty()) return;
  eng::Random& random = eng::Random::Global();
  for (int i = 0; i < paperQuantity; ++i) {
    const int look =
        paperPrefabs[static_cast<size_t>(random.Range(0, static_cast<int>(paperPrefabs.size())))];
    eng::GameObject& bill = BillLooks::Make(look, transform());
    // Bills are added from the bottom up, and Cutter relies on that order to stop at the first
    // bill it has not reached.
    bill.transform().SetLocalPosition(eng::Vec3(0.0f, distanceEachPaper * i, 0.0f));
    eng::Vec3 scale = bill.transform().localScale();
    // Only the depth varies at random, so the stack's long sides look uneven while its ends stay
    // in line.
    scale.z *= random.Range(DEPTH_SCALE_MIN, DEPTH_SCALE_MAX);
    // Each bill fills its place in the stack, so none floats over the one below.
    scale.y *= distanceEachPaper * FILL / BILL_THICKNESS;
    bill.transform().SetLocalScale(scale);
    papers.emplace_back(&bill);
    cut.push_back(false);
  }
}

eng::Vec3 OnePapersContainer::GetPosOfCutter() const {
  const eng::Vec3 p = transform().position();
  // For 12 bills 0.1 apart and a distance of 1, the blade starts 1.2 + 1 = 2.2 above the base.
  return {p.x + CUTTER_SIDE_OFFSET,
          p.y + distanceEachPaper * paperQuantity + distanceBetweenCutterAndTopPaper, p.z};
}

}  // namespace mischief::destroypaidbills
