#pragma once
#include <span>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterLook.h"

namespace mischief {

// The cast the street action pranks share (butt slap, butt jutsu): the victims a stage picks by
// TargetIndex and the pranksters it picks by PlayerIndex, as tables of looks for BuildCast.
namespace ActionCast {
inline constexpr int VICTIM_COUNT = 3;
inline constexpr int PRANKSTER_COUNT = 3;

// A round woman in pink with a bob and a skirt; a slim one in teal with a ponytail; a round
// grey-haired man in white and khaki.
std::span<const CharacterLook> Victims();
// A spiky-haired child in red shorts; a curly-haired man in yellow; a child with pink buns in a
// skirt.
std::span<const CharacterLook> Pranksters();

// The animators of a built cast, in order: the variants a stage shows by index.
std::vector<eng::Ref<eng::Animator>> Animators(const std::vector<Character>& cast);
}  // namespace ActionCast

}  // namespace mischief
