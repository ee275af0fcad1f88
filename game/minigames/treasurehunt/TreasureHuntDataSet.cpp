/*
 * Reports stage data that names an unregistered character, or the same one in both fields; unset
 * fields pass, and two unset fields are no clash.
 */
#include "game/minigames/treasurehunt/TreasureHuntDataSet.h"

#include "engine/scene/Templates.h"

namespace mischief::treasurehunt {

void TreasureHuntDataSet::Check(const Where& w) const {
  for (const auto& [field, ref] :
       {std::pair{"target", &target}, {"rewardedTarget", &rewardedTarget}})
    if (ref->IsSet() && !eng::Resources::Has(ref->path))
      w.At(field).Fail("no character template \"" + ref->path + "\"");
  if (target.IsSet() && target == rewardedTarget)
    w.At("rewardedTarget").Fail("the same character as target");
}

}  // namespace mischief::treasurehunt
