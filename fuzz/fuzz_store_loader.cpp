// Feeds arbitrary bytes to the store loader as the store file and its backup (split at the first
// NUL byte), then checks that loading never fails and that what was loaded saves and loads back
// unchanged and without diagnostics.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {
const eng::KeyValueStore::Schema SCHEMA = {{"ClearedLevel", eng::StoreValueType::Int},
                                           {"Volume", eng::StoreValueType::Float},
                                           {"Muted", eng::StoreValueType::Bool},
                                           {"Name", eng::StoreValueType::String}};
int g_lines = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (eng::SetLogSink([](std::string_view) { ++g_lines; }), true);
  (void)once;
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  eng::MemoryFileOps fs;
  fs.files["d/s.json"] = input.substr(0, split);
  if (split != std::string::npos) fs.files["d/s.json.bak"] = input.substr(split + 1);

  eng::KeyValueStore store("d/s.json", SCHEMA, fs);
  store.Load();
  for (const char* key : {"ClearedLevel", "Volume", "Muted", "Name", "other"}) {
    store.GetInt(key, 0);
    store.GetFloat(key, 0.0f);
    store.GetBool(key, false);
    store.GetString(key, "");
  }
  int level = store.GetInt("ClearedLevel", -1);
  size_t count = store.size();
  if (!store.Save()) std::abort();

  g_lines = 0;
  eng::KeyValueStore again("d/s.json", SCHEMA, fs);
  again.Load();
  if (g_lines != 0 || again.size() != count || again.GetInt("ClearedLevel", -1) != level)
    std::abort();
  return 0;
}
