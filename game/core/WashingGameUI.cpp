/*
 * Builds an item menu with a phase title and a progress bar, and drives them through references
 * that may be empty. Create assembles the tree and fills in those references; the setters then
 * write to the parts that exist and skip the others. The slider holds the progress value that
 * Progress reads back, and the percentage text only mirrors it.
 */
#include "game/core/WashingGameUI.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"

namespace mischief {

namespace {
// Under the HUD's two rows and its hint line.
constexpr float TITLE_Y = -400.0f;
// Title and bar are both pivoted at their top edge, so the title's 100 units end at -500, just
// where the bar begins. Moving or enlarging one means moving the other.
constexpr float BAR_Y = -500.0f;
constexpr float BAR_WIDTH = 720.0f, BAR_HEIGHT = 64.0f;

void SetShown(eng::Component* ui, bool shown) {
  if (ui) ui->gameObject().SetActive(shown);
}
}  // namespace

void WashingGameUI::SetPhase(const std::string& name) {
  if (eng::Text* t = phaseName.Get()) t->text = name;
}

void WashingGameUI::SetProgress(float p) {
  // The text and the slider get the same clamped value: 1.7 fills the bar and shows 100%, while
  // 0.999 shows 99%.
  const float v = std::clamp(p, 0.0f, 1.0f);
  if (eng::Text* t = progressText.Get())
    t->text = std::to_string(static_cast<int>(100.0f * v)) + "%";
  if (eng::Slider* s = progressSlider.Get()) s->SetValue(v);
}

// Reads the slider, not a stored copy, so without a slider the result is 0 whatever SetProgress
// was given.
float WashingGameUI::Progress() const {
  const eng::Slider* s = progressSlider.Get();
  return s ? s->value() : 0.0f;
}

void WashingGameUI::HideProgressBar() {
  SetShown(progressSlider.Get(), false);
}

void WashingGameUI::ShowProgressBar() {
  SetShown(progressSlider.Get(), true);
}

// Calls the base version by name, because this class's own Hide would take the title and the bar
// away too.
void WashingGameUI::HideSelectMenu() {
  DefaultSelectMenuGameUI::Hide();
}

// Brings the bar back even if HideProgressBar was called before, so a phase without a bar has to
// hide it again after Show.
void WashingGameUI::Show() {
  DefaultSelectMenuGameUI::Show();
  SetShown(progressSlider.Get(), true);
  SetShown(phaseName.Get(), true);
}

void WashingGameUI::Hide() {
  DefaultSelectMenuGameUI::Hide();
  SetShown(progressSlider.Get(), false);
  SetShown(phaseName.Get(), false);
}

WashingGameUI& WashingGameUI::Create(eng::GameObject& parent, bool withNextButton, int sortOrder) {
  // The guard lives until Create returns and has to come before the component is added, whose
  // references are still empty at that point.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& canvasGo = CreateMenuCanvas(parent, sortOrder);
  auto& ui = canvasGo.AddComponent<WashingGameUI>();
  ui.BuildButtons(canvasGo, withNextButton);

  eng::Text& title = UiKit::CreateText("phaseName", canvasGo, "", 84.0f, UiKit::GOLD);
  UiKit::Place(title.gameObject(), eng::Vec2(0.5f, 1.0f), eng::Vec2(0.0f, TITLE_Y),
               eng::Vec2(900.0f, 100.0f), eng::Vec2(0.5f, 1.0f));
  ui.phaseName = &title;

  eng::Image& bar = UiKit::CreatePanel("progressSlider", canvasGo, UiKit::PANEL_DARK, 30.0f);
  UiKit::Place(bar.gameObject(), eng::Vec2(0.5f, 1.0f), eng::Vec2(0.0f, BAR_Y),
               eng::Vec2(BAR_WIDTH, BAR_HEIGHT), eng::Vec2(0.5f, 1.0f));
  bar.raycastTarget = false;
  eng::GameObject& fillArea = eng::CreateUiObject("FillArea", bar.gameObject());
  auto* area = fillArea.GetComponent<eng::RectTransform>();
  area->Stretch();
  // On a stretched rect a negative size is an inset: the fill area is 16 units smaller than the
  // bar each way, 704 by 48.
  area->sizeDelta = eng::Vec2(-16.0f, -16.0f);
  eng::Image& fill = UiKit::CreatePanel("Fill", fillArea, UiKit::BUTTON_GREEN, 24.0f);
  fill.raycastTarget = false;
  auto* fillRect = fill.gameObject().GetComponent<eng::RectTransform>();
  fillRect->Stretch();
  // The slider sits on the bar's own object, with the fill and the percentage below it, so showing
  // or hiding the slider's object switches all of them together.
  auto& slider = bar.gameObject().AddComponent<eng::Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  slider.fillRect = fillRect;
  eng::Text& text = UiKit::CreateText("progressText", bar.gameObject(), "0%", 46.0f);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  ui.progressSlider = &slider;
  ui.progressText = &text;
  return ui;
}

}  // namespace mischief
