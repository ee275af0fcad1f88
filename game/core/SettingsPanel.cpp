/*
 * Builds a hidden card of three switches and the gear that opens it, and stops game time while the
 * card is up. A tap on a switch goes through Flip, which changes the setting, and Show, which
 * redraws the row from it. Open and Close work as a pair around open_: one saves the time scale,
 * the other puts it back.
 */
#include "game/core/SettingsPanel.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/UiKit.h"

namespace mischief {

namespace {
using eng::Vec2;
const eng::Color CARD{0.16f, 0.18f, 0.26f, 0.97f};
}  // namespace

SettingsPanel& SettingsPanel::Create(eng::GameObject& hudCanvas, Vec2 gearOffset) {
  eng::GameObject& canvas = UiKit::CreateCanvas("SettingsCanvas", SORT_ORDER);
  auto& panel = canvas.AddComponent<SettingsPanel>();
  panel.canvas_ = &canvas;
  // The gear belongs to the HUD canvas and may outlive the panel, so its handler holds a reference
  // it can test instead of a plain pointer.
  eng::Ref<SettingsPanel> self(&panel);

  eng::Button& gear =
      UiKit::CreateButton("SettingsButton", hudCanvas, "\u2699", UiKit::BUTTON_GREY, [self] {
        if (self) self->Open();
      });
  UiKit::Place(gear.gameObject(), Vec2(0, 1), gearOffset, Vec2(GEAR_SIZE), Vec2(0, 1));
  // The label is found by the button's name plus "Label"; if there is none, the gear keeps its
  // default text size.
  if (eng::Transform* label = gear.transform().Find("SettingsButtonLabel"))
    if (auto* text = label->gameObject().GetComponent<eng::Text>()) text->fontSize = 80.0f;

  eng::Image& dim = UiKit::CreatePanel("SettingsDim", canvas, eng::Color(0, 0, 0, 0.5f), 0);
  dim.gameObject().GetComponent<eng::RectTransform>()->FillScreen();
  eng::Image& card = UiKit::CreatePanel("SettingsCard", canvas, CARD, 48);
  UiKit::Place(card.gameObject(), Vec2(0.5f), Vec2(0), Vec2(760, 900));
  eng::Text& title = UiKit::CreateText("SettingsTitle", card.gameObject(), "Settings", 96);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 1), Vec2(0, -40), Vec2(700, 130), Vec2(0.5f, 1));

  static const char* const NAMES[] = {"SoundToggle", "MusicToggle", "HapticsToggle"};
  for (int i = 0; i < 3; ++i) {
    Row& row = panel.rows_[i];
    eng::Button& b = UiKit::CreateButton(NAMES[i], card.gameObject(), "", UiKit::BUTTON_GREEN);
    // Rows hang from the card's top edge at -200, -360 and -520; a height of 135 in steps of 160
    // leaves gaps of 25.
    UiKit::Place(b.gameObject(), Vec2(0.5f, 1), Vec2(0, -200 - 160.0f * i), Vec2(600, 135),
                 Vec2(0.5f, 1));
    row.button = &b;
    if (eng::Transform* label = b.transform().Find(std::string(NAMES[i]) + "Label"))
      row.text = label->gameObject().GetComponent<eng::Text>();
    // The handler captures the row's index by value, since the loop variable is gone by the time
    // of a tap, and reaches the row through the panel.
    b.onClick.AddListener(
        [self, i] {
          if (self) self->Flip(self->rows_[i]);
        },
        panel.LifeToken());
    panel.Show(row);
  }
  eng::Button& close =
      UiKit::CreateButton("SettingsClose", card.gameObject(), "Close", UiKit::BUTTON_BLUE, [self] {
        if (self) self->Close();
      });
  UiKit::Place(close.gameObject(), Vec2(0.5f, 0), Vec2(0, 50), Vec2(420, 140), Vec2(0.5f, 0));
  canvas.SetActive(false);
  return panel;
}

void SettingsPanel::Show(Row& row) {
  // The state is read from GameSettings each time and never kept in the row, so the label and
  // colour cannot drift from the setting.
  const bool on = GameSettings::IsOn(row.which);
  if (eng::Text* t = row.text.Get()) t->text = std::string(row.label) + (on ? ": On" : ": Off");
  if (eng::Button* b = row.button.Get())
    if (auto* image = b->gameObject().GetComponent<eng::Image>())
      image->color = on ? UiKit::BUTTON_GREEN : UiKit::BUTTON_GREY;
}

void SettingsPanel::Flip(Row& row) {
  GameSettings::Set(row.which, !GameSettings::IsOn(row.which));
  Show(row);
}

void SettingsPanel::Open() {
  // A second Open would save the stopped scale of 0 as the one to restore, and Close would then
  // leave the game frozen.
  if (open_) return;
  open_ = true;
  // A switch may have been changed elsewhere while the panel was hidden.
  for (Row& row : rows_) Show(row);
  if (eng::GameObject* c = canvas_.Get()) c->SetActive(true);
  // The game waits; the panel's buttons still work (they do not run on game time).
  timeScaleBefore_ = world().clock.timeScale;
  world().clock.timeScale = 0.0;
}

void SettingsPanel::Close() {
  if (!open_) return;
  open_ = false;
  if (eng::GameObject* c = canvas_.Get()) c->SetActive(false);
  // Restores the saved scale rather than 1, so a game slowed to 0.5 resumes at 0.5.
  world().clock.timeScale = timeScaleBefore_;
}

bool SettingsPanel::IsOpen() const {
  return open_;
}

void SettingsPanel::OnDestroy() {
  // A panel destroyed while open never reaches Close, and without this the world's clock would
  // stay at 0.
  if (open_) world().clock.timeScale = timeScaleBefore_;
}

}  // namespace mischief
