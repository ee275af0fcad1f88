#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::treasurehunt {

// One treasure-hunt stage: the character searched (replacing the template's own when set) and
// the one a rewarded video swaps in (none when unset). Both name character templates of the
// kind; a name with no such template is refused at load.
struct TreasureHuntDataSet {
  AssetRef target;
  AssetRef rewardedTarget;
  template <class V>
  void Visit(V&& v) {
    v("target", target, dataset::OPTIONAL), v("rewardedTarget", rewardedTarget, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

}  // namespace mischief::treasurehunt
