#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace mischief::tietobed {

// Heights and places of the bed that the straps and the dragger's plane follow.
namespace BedSize {
inline constexpr float MATTRESS_TOP = 0.55f;
inline constexpr float RAIL_TOP = 0.89f;  // the side boards' top, over a lying victim
inline constexpr float RAIL_X = 0.6f;     // the boards' distance from the bed's middle
}  // namespace BedSize

// The strap and buckle templates the belt manager copies.
eng::Template BeltTemplate();
eng::Template BuckleTemplate();

// Builds the tie-to-bed stage: a bedroom with the bed, the victims on one mover, the belt
// manager with three anchors and buckle points, the strap dragger, the stage camera, the hint
// canvas and the opening and prank sequences, wired into a TieToBedGameManager on the root.
eng::GameObject& BuildTieToBedTemplate();

}  // namespace mischief::tietobed
