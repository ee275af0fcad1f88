/*
 * Builds the menu's insects in enum order, giving each its picture and its rewarded-video flag.
 */
#include "game/minigames/shuffle/ShuffleInsects.h"

#include "game/content/Insects.h"

namespace mischief::shuffle {

std::vector<eng::Ref<SelectableElement>> BuildInsects(eng::Transform& parent) {
  std::vector<eng::Ref<SelectableElement>> out;
  for (int i = 0; i < INSECT_COUNT; ++i) {
    // The cast needs the enum's values to run from 0 to INSECT_COUNT - 1 without gaps.
    const auto insect = static_cast<Insect>(i);
    eng::GameObject& go = BuildInsect(insect, parent);
    auto& item = go.AddComponent<SelectableElement>();
    item.thumnail = InsectPicture(insect);
    // The caterpillar is the one behind a rewarded video.
    item.isRewardedAds = insect == Insect::Caterpillar;
    go.SetActive(false);
    out.emplace_back(&item);
  }
  return out;
}

}  // namespace mischief::shuffle
