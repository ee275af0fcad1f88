#pragma once
#include "engine/anim/Timeline.h"
#include "engine/scene/GameObject.h"

namespace mischief::dighole {

// The stage's authored sequences. The intro dollies the camera in from high up to the play view
// while the boy waves, then calls the manager's "GoToDig"; the prank walks the victim to the
// hole (the camera swinging round), drops them in and signals the blast ("ExplodeLeaf",
// "Boom"), the boy's laugh, "WinGame" and the victim's glare. `game` and `cast` are the objects
// whose entry points the signals call.
eng::Timeline& BuildIntro(eng::Transform& root, eng::GameObject& camera, eng::GameObject& game,
                          eng::GameObject& cast);
eng::Timeline& BuildPrank(eng::Transform& root, eng::GameObject& camera, eng::GameObject& mover,
                          eng::GameObject& game, eng::GameObject& cast);

}  // namespace mischief::dighole
