/*
 * Makes four materials on first request and hands out the same objects from then on, so
 * recolouring one reaches everything that draws with it. Each starts in the colours of the first
 * entry of a theme table that is also built once. AddSetter gives a new component that table and
 * those same four materials, which is how the setter and the scenery come to share them.
 */
#include "game/core/ThemeMaterials.h"

namespace mischief::ThemeMaterials {
namespace {

using eng::Color;

// Base colour and glow of a glowing part: the glow is the colour at 60 %, as content glows.
MaterialColorSet Glow(Color c) {
  // For the first theme's door, a green of 0.88 gives a glow green of 0.528.
  return {c, c * 0.6f};
}
MaterialColorSet Plain(Color c) {
  return {c, Color(0.0f, 0.0f, 0.0f, 1.0f)};
}

std::shared_ptr<eng::Material> Make(const char* name, const MaterialColorSet& colours, bool glow) {
  auto m = eng::Material::Create(eng::Shaders::LIT);
  m->name = name;
  ColorThemeSetter::SetMaterialColor(m.get(), colours);
  // In the theme table only the door has a glow colour and the other three parts have black, so
  // the keyword can be fixed at creation and still suits each theme.
  if (glow) m->EnableKeyword("_EMISSION");
  return m;
}

}  // namespace

const std::vector<StageColorSet>& Themes() {
  // Theme 0 is the escape room's own look: green lawn, green exit, white arrow.
  static const std::vector<StageColorSet> themes = {
      {Plain({0.22f, 0.42f, 0.26f, 1}), Glow({0.30f, 0.88f, 0.42f, 1}),
       Plain({1.00f, 0.80f, 0.18f, 1}), Plain({0.96f, 0.96f, 0.94f, 1})},
      {Plain({0.36f, 0.26f, 0.46f, 1}), Glow({1.00f, 0.72f, 0.24f, 1}),
       Plain({0.96f, 0.96f, 0.94f, 1}), Plain({1.00f, 0.93f, 0.75f, 1})},
      {Plain({0.64f, 0.50f, 0.32f, 1}), Glow({0.30f, 0.76f, 0.98f, 1}),
       Plain({0.20f, 0.20f, 0.26f, 1}), Plain({0.96f, 0.96f, 0.94f, 1})},
      {Plain({0.16f, 0.24f, 0.42f, 1}), Glow({0.98f, 0.46f, 0.64f, 1}),
       Plain({1.00f, 0.80f, 0.18f, 1}), Plain({0.90f, 0.95f, 1.00f, 1})},
  };
  return themes;
}

std::shared_ptr<eng::Material> Background() {
  // Themes() builds its table on demand, so it does not matter which of these functions a scene
  // calls first.
  static const auto m = Make("ThemeBackground", Themes()[0].Background, false);
  return m;
}
std::shared_ptr<eng::Material> Door() {
  static const auto m = Make("ThemeDoor", Themes()[0].Door, true);
  return m;
}
std::shared_ptr<eng::Material> DoorKnob() {
  static const auto m = Make("ThemeDoorKnob", Themes()[0].DoorKnob, false);
  return m;
}
std::shared_ptr<eng::Material> DoorLine() {
  static const auto m = Make("ThemeDoorLine", Themes()[0].DoorLine, false);
  return m;
}

ColorThemeSetter& AddSetter(eng::GameObject& parent) {
  eng::GameObject& go = eng::GameObject::Create("ColorThemeSetter", &parent.transform());
  auto& setter = go.AddComponent<ColorThemeSetter>();
  // The themes and materials are assigned after AddComponent has returned, so code the setter runs
  // while it is being added cannot use them yet.
  setter._colorSets = Themes();
  setter._bgMat = Background();
  setter._doorMat = Door();
  setter._doorKnobMat = DoorKnob();
  setter._doorLineMat = DoorLine();
  return setter;
}

}  // namespace mischief::ThemeMaterials
