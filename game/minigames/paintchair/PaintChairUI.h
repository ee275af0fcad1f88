#pragma once
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/minigames/paintchair/PaintColorButtonElement.h"

namespace mischief::paintchair {

// The paint bar and the progress bar. The free colour buttons take the stage's colours; the
// paid one (shown only while MinigameReward is on) asks for a rewarded video the first time it
// is tapped and is free from then on (RewardButton). A choice is published on OnColorSelected
// and ticked. Hidden when made; Show brings up both bars.
class PaintChairUI : public eng::Component {
 public:
  std::vector<eng::Ref<PaintColorButtonElement>> selectableElementList;
  eng::Ref<PaintColorButtonElement> adElement;
  eng::Ref<eng::GameObject> adMark;
  bool isAdShown = false;
  eng::Subject<eng::Color> OnColorSelected;
  eng::Ref<eng::GameObject> buttonRoot;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Slider> progressSlider;

  void Show();
  void Hide();
  // p clamped to 0..1: the text shows the whole percent ("69%"), the slider the value.
  void SetProgress(float progress);
  // The free buttons take colours[i] in order; the first is ticked.
  void SetColor(const std::vector<eng::Color>& colors);
  // The button ticked as the chosen colour (null before SetColor).
  PaintColorButtonElement* Checked() const { return checked_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Select(PaintColorButtonElement& element);
  void Tick(PaintColorButtonElement* element);
  eng::Ref<PaintColorButtonElement> checked_;
};

}  // namespace mischief::paintchair
