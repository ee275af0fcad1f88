/*
 * Builds a small cast from a table of looks and checks that each character hangs under the given
 * parent, is named by prefix and index ("Victim0", "Victim1") and keeps its look in table order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/World.h"
#include "game/content/CastTable.h"

namespace mischief {
namespace {

TEST(CastTable, BuildsEveryLookUnderTheParentInOrder) {
  eng::World world;
  eng::GameObject& parent = eng::GameObject::Create("VictimRoot");
  const CharacterLook looks[] = {{.hair = Palette::HAIR_PINK, .hairStyle = HairStyle::Buns},
                                 {.age = AgeGroup::Child, .build = BodyBuild::Round}};
  const std::vector<Character> cast = BuildCast(parent.transform(), "Victim", looks);
  ASSERT_EQ(cast.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(cast[i].root->name, "Victim" + std::to_string(i));
    EXPECT_EQ(cast[i].root->transform().parent(), &parent.transform());
    EXPECT_EQ(cast[i].look, looks[i]);
    ASSERT_TRUE(cast[i].animator);  // the shared controller when none is given
  }
  // A controller passed in must reach the animators of that cast only; the cast built earlier
  // keeps the shared one.
  auto own = std::make_shared<eng::AnimatorController>();
  const std::vector<Character> actors = BuildCast(parent.transform(), "Player", looks, own);
  EXPECT_EQ(actors[1].animator->controller(), own.get());
  EXPECT_NE(cast[1].animator->controller(), own.get());
}

}  // namespace
}  // namespace mischief
