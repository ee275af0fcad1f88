#pragma once
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/core/ButtonElement.h"
#include "game/core/SelectableElement.h"

namespace mischief::dighole {

class DigHoleGameManager;

// The dig-hole item bar: one button per prank item and the Next button. Every item is free but
// the last, which costs a rewarded video while MinigameReward is on. Choices are taken on the
// button's release, only during the put phase, and published on OnItemSelected.
class DigHoleGameUI : public eng::Component {
 public:
  static constexpr float BUTTON_SPACING = 30.0f;
  static constexpr float HIDE_DELAY = 0.2f;
  static constexpr float HIDE_SECONDS = 0.7f;
  static constexpr float HIDDEN_Y = -300.0f;

  eng::Ref<eng::Button> nextBtn;
  eng::Template btnPrefab;  // the game's item button when left empty
  std::vector<eng::Ref<ButtonElement>> selectableElementList;
  eng::Subject<eng::Ref<SelectableElement>> OnItemSelected;
  eng::Ref<eng::GameObject> buttonRoot;
  eng::Ref<DigHoleGameManager> game;  // asked for the phase and told of Next

  // The bar's canvas under `root`: the button row at the bottom and the Next button above it.
  static DigHoleGameUI& Create(eng::Transform& root);

  void Show();
  void Hide();
  void ShowNextBtn();
  // Builds the buttons for `items` in order (an empty list builds none); buttons of an earlier
  // call are removed.
  void SetButton(const std::vector<SelectableElement*>& items);
  void HideBtnAnimation();
  void UncheckAll();

 protected:
  void Awake() override;

 private:
  bool InPutPhase() const;
  void Choose(const eng::Ref<ButtonElement>& element, const eng::Ref<SelectableElement>& item);
  void LayOutRow();
  bool wired_ = false;
};

}  // namespace mischief::dighole
