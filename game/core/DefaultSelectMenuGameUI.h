#pragma once
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/core/ButtonElement.h"
#include "game/core/SelectableElement.h"

namespace mischief {

// The item menu a mini-game offers before its prank: one button per item, the advertisement mark
// on items that cost a rewarded video (when MinigameReward is on), the video run when such an
// item is chosen, a tick on the chosen button, and the choice published on OnItemSelected.
//
// The menu belongs to the mini-game's template and ends with the stage: its subscriptions are
// tied to it, and a reward granted after it is gone reaches nobody.
class DefaultSelectMenuGameUI : public eng::Component {
 public:
  static constexpr float BUTTON_SPACING = 36.0f;
  static constexpr float HIDE_DELAY = 0.2f;
  static constexpr float HIDE_SECONDS = 0.7f;
  static constexpr float HIDDEN_Y = -300.0f;

  eng::Subject<bool> NextBtnClick;
  // Copied once per item; the game's item button when left empty.
  eng::Template btnPrefab;
  std::vector<eng::Ref<ButtonElement>> selectableElementList;
  eng::Subject<eng::Ref<SelectableElement>> OnItemSelected;
  eng::Ref<eng::GameObject> buttonRoot;
  eng::Ref<eng::Button> nextBtn;

  // One button per item, in a row across buttonRoot. With isStay the menu stays open after a
  // choice (only the tick moves); otherwise it hides.
  void SetButton(const std::vector<SelectableElement*>& elements, bool isStay);
  // One button per item, each over its item as `cam` sees it; a chosen button disappears.
  void SetButtonHideWhenClick(const std::vector<SelectableElement*>& elements,
                              const eng::Camera& cam);

  virtual void Hide();
  virtual void Show();
  void ShowNextBtn(bool isShow);
  // Slides buttonRoot down out of sight (after a short delay).
  void HideBtnAnimation();
  void UncheckAll();

  // Whether choosing this item costs a rewarded video now (MinigameReward, taken as on without
  // a configuration store).
  static bool NeedsReward(const SelectableElement& item);

  // The game's menu: a canvas under `parent` (the stage root) with a bottom row for the buttons
  // and, when asked, a next button above it.
  static DefaultSelectMenuGameUI& Create(eng::GameObject& parent, bool withNextButton = false,
                                         int sortOrder = 10);

 protected:
  // The menu's canvas under `parent`, and the button row (and next button) laid on it: the
  // pieces Create assembles, for menus that add their own.
  static eng::GameObject& CreateMenuCanvas(eng::GameObject& parent, int sortOrder);
  void BuildButtons(eng::GameObject& canvas, bool withNextButton);

 protected:
  void Awake() override;

 private:
  ButtonElement* AddButton(SelectableElement& item);
  void Subscribe(ButtonElement& element, SelectableElement& item, bool isStay, bool hideButton);
  void Choose(const eng::Ref<ButtonElement>& element, const eng::Ref<SelectableElement>& item,
              bool isStay, bool hideButton);
  void LayOutRow(const std::vector<ButtonElement*>& row);

  bool wired_ = false;
};

}  // namespace mischief
