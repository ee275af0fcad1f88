#pragma once
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/scene/GameObject.h"

namespace mischief::dighole {

// The dig-hole stage's set pieces, in the template's placements (DigHoleTemplate.h).

// The lawn in mown stripes round the dig area, stepping stones from the victim's start to the
// marked spot, the fence, trees, shrubs and flowers.
void BuildGarden(eng::Transform& root);
// The hole under the dig area: earth walls and floor, and colliders that keep items inside.
void BuildPit(eng::Transform& root);
// The ground over the hole: grass in a texture the digging erases.
eng::PaintableSurface& BuildDigArea(eng::Transform& root);
// The marked spot: a ring with four ticks under `marker`.
eng::GameObject& BuildMarker(eng::Transform& marker);
// The shovel, parked out of sight; its blade's tip is its origin.
eng::GameObject& BuildShovel(eng::Transform& root);
// A white glove pointing down (hidden); its fingertip is its origin.
eng::GameObject& BuildHand(eng::Transform& root, const char* name);
// The covering of autumn leaves and its "Bury" drop (hidden until the bury runs).
eng::Animator& BuildLeaves(eng::Transform& root);
// A puff of dirt on `go`, played at once when `play`.
eng::ParticleSystem& DirtBurstOn(eng::GameObject& go, bool play);
// The dig effect's template: a dirt puff that removes itself.
eng::GameObject& BuildDirtBurst();

}  // namespace mischief::dighole
