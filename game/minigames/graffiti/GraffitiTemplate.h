#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::graffiti {

// The street: the car, the sprayer with a can in hand, the owners (one shown per stage), the
// camera, the progress bar, the hints and the rainbow button.
eng::GameObject& BuildGraffitiTemplate();

}  // namespace mischief::graffiti
