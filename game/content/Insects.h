#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace mischief {

// The insects the insect pranks offer (shuffle, throw): small models standing on their root,
// facing +z, about 0.2 long, and their pictures for an item menu (seen from above, head up).
enum class Insect { Cockroach, Spider, Ladybird, Caterpillar };
inline constexpr int INSECT_COUNT = 4;

const char* InsectName(Insect insect);
// The model under `parent`, named after the insect (no collider, no menu element: the kind adds
// what it needs).
eng::GameObject& BuildInsect(Insect insect, eng::Transform& parent);
// The menu picture, drawn on first use and shared from then on.
const eng::Sprite& InsectPicture(Insect insect);

}  // namespace mischief
