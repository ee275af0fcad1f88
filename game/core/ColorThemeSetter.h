#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/core/MaterialColorSet.h"

namespace mischief {

// One theme of the level look.
struct StageColorSet {
  MaterialColorSet Background;
  MaterialColorSet Door;
  MaterialColorSet DoorKnob;
  MaterialColorSet DoorLine;
};

// Recolours the shared background and door materials by level when its object starts, so the
// look changes every _levelSpan levels. The materials are shared: the colours stay until the next
// start.
class ColorThemeSetter final : public eng::Component {
 public:
  std::vector<StageColorSet> _colorSets;
  std::shared_ptr<eng::Material> _bgMat;
  std::shared_ptr<eng::Material> _doorMat;
  std::shared_ptr<eng::Material> _doorKnobMat;
  std::shared_ptr<eng::Material> _doorLineMat;
  int _levelSpan = 2;

  void SetColor(int level);
  static void SetMaterialColor(eng::Material* mat, const MaterialColorSet& colorSet);
  // The theme a level uses; -1 when there are no themes.
  static int ThemeIndex(int level, int levelSpan, int themeCount);

 protected:
  void Start() override;
};

}  // namespace mischief
