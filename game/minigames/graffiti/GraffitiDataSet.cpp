/*
 * Checks that a stage entry names a known graffiti set and an existing owner variant.
 */
#include "game/minigames/graffiti/GraffitiDataSet.h"

#include "game/minigames/graffiti/GraffitiArt.h"

namespace mischief::graffiti {

void GraffitiDataSet::Check(const Where& w) const {
  bool known = false;
  // Names are compared with the prefix on, so "Lol" alone does not match "Graffiti/Lol".
  for (const std::string& n : GraffitiArt::SetNames())
    known = known || GraffitiData.path == "Graffiti/" + n;
  if (!known) w.At("GraffitiData").Fail("no graffiti set " + GraffitiData.path);
  CheckIndex(TargetIndex, OWNER_VARIANTS, w.At("TargetIndex"));
}

}  // namespace mischief::graffiti
