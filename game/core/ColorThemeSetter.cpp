/*
 * Picks a colour theme from the level number and writes its colours into the shared materials.
 * Start turns on emission for the background and door, then themes the level after the cleared
 * ones.
 */
#include "game/core/ColorThemeSetter.h"

#include "engine/scene/Log.h"
#include "engine/scene/SaturatingInt.h"
#include "game/core/ProgressValues.h"

namespace mischief {

int ColorThemeSetter::ThemeIndex(int level, int levelSpan, int themeCount) {
  if (themeCount <= 0) return -1;
  // A span below 1 would divide by zero; a level below 1 would index before the first theme.
  const long long span = levelSpan < 1 ? 1 : levelSpan;
  // With a span of 2, levels 1 and 2 give step 0, and levels 3 and 4 give step 1.
  const long long step = (static_cast<long long>(level) - 1) / span;
  // The remainder of a negative step is negative in C++, so it is shifted up: step -1 with 3
  // themes gives index 2.
  const long long index = ((step % themeCount) + themeCount) % themeCount;
  return static_cast<int>(index);
}

void ColorThemeSetter::Start() {
  if (_bgMat) _bgMat->EnableKeyword("_EMISSION");
  if (_doorMat) _doorMat->EnableKeyword("_EMISSION");
  SetColor(eng::SaturatingAdd(ClearedLevel::Value, 1));
}

void ColorThemeSetter::SetColor(int level) {
  const int index = ThemeIndex(level, _levelSpan, static_cast<int>(_colorSets.size()));
  if (index < 0) {
    eng::LogLine("ColorThemeSetter: no colour themes to choose from");
    return;
  }
  const StageColorSet& theme = _colorSets[static_cast<size_t>(index)];
  SetMaterialColor(_bgMat.get(), theme.Background);
  SetMaterialColor(_doorMat.get(), theme.Door);
  SetMaterialColor(_doorKnobMat.get(), theme.DoorKnob);
  SetMaterialColor(_doorLineMat.get(), theme.DoorLine);
}

void ColorThemeSetter::SetMaterialColor(eng::Material* mat, const MaterialColorSet& colorSet) {
  if (!mat) return;
  mat->SetColor(colorSet.Color);
  mat->SetColor("_EmissionColor", colorSet.Emission);
}

}  // namespace mischief
