/*
 * Maps each switch to a saved integer and to the service it controls. Set writes, saves and
 * applies one switch; Apply passes the stored values of all three to the services.
 */
#include "game/core/GameSettings.h"

#include "engine/audio/Audio.h"
#include "game/core/Stores.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::GameSettings {
namespace {

const char* KeyOf(Switch which) {
  switch (which) {
    case Switch::Sound:
      return SaveKeys::SOUND_ON;
    case Switch::Music:
      return SaveKeys::MUSIC_ON;
    case Switch::Haptics:
      return SaveKeys::HAPTICS_ON;
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return SaveKeys::SOUND_ON;
}

void ApplyOne(Switch which, bool on) {
  switch (which) {
    case Switch::Sound:
      eng::Audio::Shared().SetEffectsOn(on);
      break;
    case Switch::Music:
      eng::Audio::Shared().SetMusicOn(on);
      break;
    case Switch::Haptics:
      HapticActiveManager::SetEnabled(on);
      break;
  }
}

}  // namespace

bool IsOn(Switch which) {
  return SettingsStore().GetInt(KeyOf(which), 1) != 0;
}

void Set(Switch which, bool on) {
  eng::KeyValueStore& store = SettingsStore();
  store.SetInt(KeyOf(which), on ? 1 : 0);
  store.Save();
  ApplyOne(which, on);
}

void Apply() {
  // Goes through IsOn, so a switch with no stored value is applied as on.
  for (Switch which : {Switch::Sound, Switch::Music, Switch::Haptics}) ApplyOne(which, IsOn(which));
}

}  // namespace mischief::GameSettings
