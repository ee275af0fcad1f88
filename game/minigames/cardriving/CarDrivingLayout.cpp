/*
 * Rejects vehicles and pedestrians whose values fall outside the road, reporting the field at
 * fault.
 */
#include "game/minigames/cardriving/CarDrivingLayout.h"

namespace mischief::cardriving {

void VehicleDef::Check(const Where& w) const {
  if (side != "left" && side != "right") w.At("side").Fail("expected \"left\" or \"right\"");
  // The negated range also catches NaN, which fails both comparisons.
  if (!(x >= -ROAD_HALF_WIDTH && x <= ROAD_HALF_WIDTH))
    w.At("x").Fail("must lie on the road, -8 to 8");
  // The same span that VehicleController wraps traffic within.
  if (!(z >= -3.0f && z <= 1000.0f)) w.At("z").Fail("must be -3 to 1000");
}

void PedestrianDef::Check(const Where& w) const {
  if (!(x >= -ROAD_HALF_WIDTH && x <= ROAD_HALF_WIDTH))
    w.At("x").Fail("must lie on the road, -8 to 8");
  if (!(z >= 5.0f && z <= ROAD_LENGTH)) w.At("z").Fail("must be 5 to 140");
}

}  // namespace mischief::cardriving
