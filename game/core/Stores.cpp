#include "game/core/Stores.h"

#include <memory>

#include "engine/store/DataDirectory.h"

namespace mischief {
namespace Stores {
namespace {
struct Open_ {
  std::unique_ptr<eng::KeyValueStore> settings, save;
};
Open_& State() {
  static Open_ state;
  return state;
}
}  // namespace

void Open(const std::string& dir, eng::FileOps& fs) {
  auto& s = State();
  s.settings = std::make_unique<eng::KeyValueStore>(dir + "/" + SETTINGS_FILE,
                                                    SaveKeys::SchemaOf(StoreId::Settings), fs);
  s.save = std::make_unique<eng::KeyValueStore>(dir + "/" + SAVE_FILE,
                                                SaveKeys::SchemaOf(StoreId::Save), fs);
  s.settings->Load();
  s.save->Load();
}

void Close() {
  State().settings.reset();
  State().save.reset();
}

eng::KeyValueStore& Get(StoreId store) {
  auto& s = State();
  if (!s.settings) Open(eng::DataDirectory());
  return store == StoreId::Settings ? *s.settings : *s.save;
}

}  // namespace Stores
}  // namespace mischief
