/*
 * Builds one character per look, in table order, so an index into the looks also picks the built
 * character; without a controller the builder's own default stays in place.
 */
#include "game/content/CastTable.h"

namespace mischief {

std::vector<Character> BuildCast(eng::Transform& parent, const std::string& name,
                                 std::span<const CharacterLook> looks,
                                 std::shared_ptr<const eng::AnimatorController> controller) {
  std::vector<Character> cast;
  cast.reserve(looks.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    CharacterBuilder builder(looks[i]);
    if (controller) builder.Controller(controller);
    cast.push_back(builder.Build(name + std::to_string(i), &parent));
  }
  return cast;
}

}  // namespace mischief
