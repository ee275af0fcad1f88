/*
 * Holds the looks of the shared victims and pranksters as constant tables and hands them out as
 * spans. A stage's index picks a row here, and the same index picks the built character and its
 * animator, because BuildCast and Animators both keep the order. Reordering rows therefore changes
 * who a stage shows.
 */
#include "game/content/ActionCast.h"

#include <iterator>

#include "game/content/Palette.h"

namespace mischief::ActionCast {

namespace {
// Fields a row leaves out keep CharacterLook's defaults, such as the sleeves of the first two
// rows. Designated initialisers must follow the order in which the struct declares its fields.
const CharacterLook VICTIMS[] = {
    {.skin = Palette::SKIN_PALE,
     .hair = Palette::HAIR_BLONDE,
     .shirt = Palette::CLOTH_PINK,
     .pants = Palette::CLOTH_PURPLE,
     .shoes = Palette::SHOE_RED,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Bob,
     .skirt = true},
    {.skin = Palette::SKIN_TAN,
     .hair = Palette::HAIR_AUBURN,
     .shirt = Palette::CLOTH_TEAL,
     .pants = Palette::CLOTH_DENIM,
     .shoes = Palette::SHOE_WHITE,
     .build = BodyBuild::Slim,
     .hairStyle = HairStyle::Ponytail},
    {.skin = Palette::SKIN_BROWN,
     .hair = Palette::HAIR_GREY,
     .shirt = Palette::CLOTH_WHITE,
     .pants = Palette::CLOTH_KHAKI,
     .shoes = Palette::SHOE_BROWN,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Short,
     .longSleeves = true},
};
const CharacterLook PRANKSTERS[] = {
    {.hair = Palette::HAIR_BLACK,
     .shirt = Palette::CLOTH_RED,
     .pants = Palette::CLOTH_DENIM,
     .age = AgeGroup::Child,
     .hairStyle = HairStyle::Spiky,
     .shorts = true},
    {.skin = Palette::SKIN_DARK,
     .hair = Palette::HAIR_BROWN,
     .shirt = Palette::CLOTH_YELLOW,
     .pants = Palette::CLOTH_CHARCOAL,
     .shoes = Palette::SHOE_BLACK,
     .build = BodyBuild::Average,
     .hairStyle = HairStyle::Curly},
    {.skin = Palette::SKIN_LIGHT,
     .hair = Palette::HAIR_PINK,
     .shirt = Palette::CLOTH_GREEN,
     .pants = Palette::CLOTH_PURPLE,
     .age = AgeGroup::Child,
     .hairStyle = HairStyle::Buns,
     .skirt = true},
};
// Adding a row without raising the matching count in the header stops the build here.
static_assert(std::size(VICTIMS) == VICTIM_COUNT && std::size(PRANKSTERS) == PRANKSTER_COUNT);
}  // namespace

std::span<const CharacterLook> Victims() {
  return VICTIMS;
}
std::span<const CharacterLook> Pranksters() {
  return PRANKSTERS;
}

std::vector<eng::Ref<eng::Animator>> Animators(const std::vector<Character>& cast) {
  std::vector<eng::Ref<eng::Animator>> out;
  out.reserve(cast.size());
  for (const Character& c : cast) out.push_back(c.animator);
  return out;
}

}  // namespace mischief::ActionCast
