#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::buttjutsu {

// Builds the butt-jutsu stage: the park, the victim and prankster variants (the street pranks'
// cast), the four camera views, the boom, the smoke and the flight's streak, the timing gauge
// and the tap hint, wired into a ButtJutsuGameManager on the returned root.
eng::GameObject& BuildButtJutsuTemplate();

}  // namespace mischief::buttjutsu
