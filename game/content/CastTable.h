#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Transform.h"
#include "game/content/CharacterBuilder.h"

namespace mischief {

// A kind's cast as a table of looks, one per variant a stage may pick by index (its victims, its
// players), written as designated initialisers in the template:
//   const CharacterLook VICTIMS[] = {
//       {.skin = Palette::SKIN_PALE, .hair = Palette::HAIR_BLONDE, .hairStyle = HairStyle::Bob},
//       {.skin = Palette::SKIN_TAN, .build = BodyBuild::Slim}};
// BuildCast makes them all under `parent`, named "<name><i>", each playing `controller` (the shared
// character controller when none is given); the stage shows the one its index picks
// (ShowVariant, core).
std::vector<Character> BuildCast(eng::Transform& parent, const std::string& name,
                                 std::span<const CharacterLook> looks,
                                 std::shared_ptr<const eng::AnimatorController> controller = {});

}  // namespace mischief
