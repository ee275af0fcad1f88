/*
 * Checks how a level picks its colour theme and that the picked colours reach the shared
 * materials. The first test runs the index calculation over a table; the second stores a cleared
 * level on disk, fills a setter in by hand and lets one frame apply the theme.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "game/core/ColorThemeSetter.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"

namespace mischief {
namespace {

struct ThemeCase {
  int level, span, themes, expected;
};

TEST(ColorThemeSetterTest, ThemeFollowsTheLevelInSpans) {
  // The ordinary rows fit (level - 1) / span, wrapped by the number of themes: level 100 with span
  // 3 and 4 themes gives 99 / 3 = 33, and 33 % 4 = 1. A span of 0 or less counts as 1, and no
  // themes at all gives -1.
  const ThemeCase cases[] = {
      {1, 2, 3, 0}, {2, 2, 3, 0}, {3, 2, 3, 1}, {4, 2, 3, 1}, {5, 2, 3, 2},
      {6, 2, 3, 2}, {7, 2, 3, 0}, {8, 2, 3, 0}, {1, 1, 1, 0}, {100, 3, 4, 1},
      // Unsound scene data and levels are reduced into range rather than faulting.
      {5, 0, 3, 1}, {5, -2, 3, 1}, {0, 2, 3, 0}, {-3, 2, 3, 1}, {1, 2, 0, -1},
  };
  for (const ThemeCase& c : cases)
    EXPECT_EQ(ColorThemeSetter::ThemeIndex(c.level, c.span, c.themes), c.expected)
        << "level " << c.level << " span " << c.span << " themes " << c.themes;
}

TEST(ColorThemeSetterTest, StartRecoloursTheSharedMaterialsForTheStoredLevel) {
  const auto dir = std::filesystem::temp_directory_path() / "mischief-theme-test";
  // Clears what an interrupted run may have left, so the stored level comes from this test alone.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Stores::Open(dir.string());
  ClearedLevel::Value = 2;  // level 3: the second theme with a span of 2

  eng::World world;
  auto bg = std::make_shared<eng::Material>();
  auto door = std::make_shared<eng::Material>();
  auto& setter = eng::GameObject::Create("Theme").AddComponent<ColorThemeSetter>();
  setter._bgMat = bg;
  setter._doorMat = door;
  StageColorSet a, b;
  a.Background.Color = eng::Color(1, 0, 0, 1);
  b.Background.Color = eng::Color(0, 0, 1, 1);
  b.Background.Emission = eng::Color(0.2f, 0.2f, 0.4f, 1);
  b.Door.Color = eng::Color(0, 1, 0, 1);
  // The fields must all be set before the first frame, which does the recolouring. Level 3 gives
  // (3 - 1) / 2 = 1, hence set b.
  setter._colorSets = {a, b};
  world.Frame();

  EXPECT_TRUE(bg->IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(door->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(bg->color(), eng::Color(0, 0, 1, 1));
  EXPECT_EQ(bg->GetColor("_EmissionColor"), eng::Color(0.2f, 0.2f, 0.4f, 1));
  EXPECT_EQ(door->color(), eng::Color(0, 1, 0, 1));
  // The stores are closed before their directory is deleted.
  Stores::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mischief
