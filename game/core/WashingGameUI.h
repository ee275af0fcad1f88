#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DefaultSelectMenuGameUI.h"

namespace mischief {

// The item menu of the games played in phases (make-up, washing, window cleaning): the menu's
// buttons and next button, plus a title naming the running phase and a progress bar with its
// percentage, under the HUD.
class WashingGameUI : public DefaultSelectMenuGameUI {
 public:
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Text> phaseName;
  eng::Ref<eng::Slider> progressSlider;

  void SetPhase(const std::string& name);
  // p clamped to [0, 1]; the text shows trunc(100 p) and "%".
  void SetProgress(float p);
  float Progress() const;
  void HideProgressBar();
  void ShowProgressBar();
  // The item buttons only.
  void HideSelectMenu();
  // The buttons, the title and the progress bar together.
  void Show() override;
  void Hide() override;

  // The menu with its title and bar: a canvas under `parent` (the stage root).
  static WashingGameUI& Create(eng::GameObject& parent, bool withNextButton = true,
                               int sortOrder = 10);
};

}  // namespace mischief
