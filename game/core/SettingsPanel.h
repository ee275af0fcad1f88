#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"

namespace mischief {

// The small settings panel: a gear button ("SettingsButton") opens a card with three switches,
// "SoundToggle", "MusicToggle" and "HapticsToggle" (each a button reading "Sound: On" and so on,
// green while on), and "SettingsClose". The game's time stands still while it is open, and the
// dim behind the card takes every touch meant for the game.
class SettingsPanel final : public eng::Component {
 public:
  static constexpr int SORT_ORDER = 40;
  static constexpr float GEAR_SIZE = 120.0f;

  // Builds the hidden panel on a canvas of its own, and its gear at `gearAnchor` / `gearOffset`
  // (top-left placement, reference units) on `hudCanvas`.
  static SettingsPanel& Create(eng::GameObject& hudCanvas, eng::Vec2 gearOffset);

  void Open();
  void Close();
  bool IsOpen() const;

 protected:
  void OnDestroy() override;

 private:
  struct Row {
    GameSettings::Switch which;
    const char* label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> text;
  };
  void Flip(Row& row);
  void Show(Row& row);

  eng::Ref<eng::GameObject> canvas_;
  Row rows_[3] = {{GameSettings::Switch::Sound, "Sound", {}, {}},
                  {GameSettings::Switch::Music, "Music", {}, {}},
                  {GameSettings::Switch::Haptics, "Vibration", {}, {}}};
  double timeScaleBefore_ = 1.0;
  bool open_ = false;
};

}  // namespace mischief
