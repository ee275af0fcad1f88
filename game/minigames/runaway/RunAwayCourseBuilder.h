#pragma once
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runaway/RunCourse.h"
#include "game/minigames/runaway/RunGameObjects.h"

namespace mischief::runaway {

// Lays a course's obstacles, zone lines and goal marker under `root`; the obstacles, in course
// order.
std::vector<eng::Ref<RunGameObjects>> BuildCourse(eng::Transform* root, const RunCourse& course);

}  // namespace mischief::runaway
