#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Math.h"
#include "game/content/Palette.h"

namespace mischief {

enum class AgeGroup { Adult, Child };
enum class BodyBuild { Slim, Average, Round };
enum class HairStyle { Bald, Short, Spiky, Bob, Ponytail, Buns, Curly };

// How a character looks. Every style goes with every body, so there are no fixed "boy" or
// "girl" models: a victim is any mix of these.
struct CharacterLook {
  static constexpr float CHILD_SCALE = 0.72f;  // a child's root scale
  static constexpr float CHILD_HEAD = 1.15f;   // and its head, bigger for its size

  eng::Color skin = Palette::SKIN_LIGHT;
  eng::Color hair = Palette::HAIR_BROWN;
  eng::Color shirt = Palette::CLOTH_BLUE;
  eng::Color pants = Palette::CLOTH_DENIM;
  eng::Color shoes = Palette::SHOE_WHITE;
  AgeGroup age = AgeGroup::Adult;
  BodyBuild build = BodyBuild::Average;
  HairStyle hairStyle = HairStyle::Short;
  bool longSleeves = false;
  bool shorts = false;  // bare shins
  bool skirt = false;   // a flared skirt over the hips, in the pants colour

  // A look drawn from the palette's sets; the same seed always gives the same look.
  static CharacterLook Random(uint32_t seed);
  bool operator==(const CharacterLook&) const = default;
};

// What a character wears over its body: the colours and cuts of the look's clothes. A bare
// torso is a shirt in the skin's colour, sleeveless; underwear is shorts.
struct Outfit {
  eng::Color shirt = Palette::CLOTH_BLUE;
  eng::Color pants = Palette::CLOTH_DENIM;
  bool longSleeves = false;
  bool shorts = false;
  bool skirt = false;
  bool sleeveless = false;  // bare upper arms too

  // The clothes a look wears.
  static Outfit Of(const CharacterLook& look);
  bool operator==(const Outfit&) const = default;
};

std::string ToString(HairStyle s);

}  // namespace mischief
