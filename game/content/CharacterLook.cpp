/*
 * Derives a complete look from one seed, copies a look's clothes into an Outfit and gives hair
 * styles their names. Random takes its draws from a single Mixer, so the order of its statements
 * is part of the result: adding or moving a draw changes what later fields get for the same seed.
 */
#include "game/content/CharacterLook.h"

namespace mischief {

namespace {
// splitmix32-style mixing: tiny, and the same on every platform and standard library.
struct Mixer {
  uint32_t state;
  uint32_t Next() {
    uint32_t z = (state += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
  }
  template <class C>
  const auto& Pick(const C& c) {
    // The set must not be empty, as its size is the divisor.
    return c[Next() % c.size()];
  }
  bool Chance(uint32_t percent) { return Next() % 100 < percent; }
};
}  // namespace

CharacterLook CharacterLook::Random(uint32_t seed) {
  Mixer m{seed};
  CharacterLook l;
  l.skin = m.Pick(Palette::SKIN_TONES);
  l.hair = m.Pick(Palette::HAIR_COLOURS);
  l.shirt = m.Pick(Palette::SHIRT_COLOURS);
  l.pants = m.Pick(Palette::PANTS_COLOURS);
  l.shoes = m.Pick(Palette::SHOE_COLOURS);
  l.age = m.Chance(25) ? AgeGroup::Child : AgeGroup::Adult;
  l.build = static_cast<BodyBuild>(m.Next() % 3);
  // The 7 must match the number of HairStyle values; a style added beyond it would not be drawn.
  l.hairStyle = static_cast<HairStyle>(m.Next() % 7);
  l.longSleeves = m.Chance(35);
  l.shorts = m.Chance(20);
  // Shorts short-circuit this draw, so the two exclude each other and about 16% (80% of 20%) get a
  // skirt.
  l.skirt = !l.shorts && m.Chance(20);
  return l;
}

Outfit Outfit::Of(const CharacterLook& look) {
  return {.shirt = look.shirt,
          .pants = look.pants,
          .longSleeves = look.longSleeves,
          .shorts = look.shorts,
          .skirt = look.skirt};
}

std::string ToString(HairStyle s) {
  switch (s) {
    case HairStyle::Bald:
      return "Bald";
    case HairStyle::Short:
      return "Short";
    case HairStyle::Spiky:
      return "Spiky";
    case HairStyle::Bob:
      return "Bob";
    case HairStyle::Ponytail:
      return "Ponytail";
    case HairStyle::Buns:
      return "Buns";
    case HairStyle::Curly:
      return "Curly";
  }
  return "?";
}

}  // namespace mischief
