#include "game/core/Stores.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/store/DataDirectory.h"
#include "game/automation/EventLog.h"

namespace mischief {
namespace Stores {
namespace {

constexpr int SETTINGS = static_cast<int>(StoreId::Settings);
constexpr int SAVE = static_cast<int>(StoreId::Save);

struct State {
  // First, so that at exit it outlives the stores, which finish their writes as they go.
  std::unique_ptr<eng::StoreWriter> writer;
  std::unique_ptr<eng::KeyValueStore> stores[2];
  bool unsaved[2] = {false, false};  // memory holds what the file does not
  bool touched[2] = {false, false};  // written in the open group
  bool refused = false;              // a write of the open group was refused
  // The settings file lags the save store's last commit, which holds the settings values: memory
  // and the commit are right, the file catches up at the next settings write, Flush or start.
  bool settingsBehind = false;
  int groupDepth = 0;
  std::vector<std::function<void(bool)>> afterWrite;
  bool failing = false;
};

State& S() {
  static State state;
  return state;
}

int Index(const eng::KeyValueStore& store) {
  return &store == S().stores[SETTINGS].get() ? SETTINGS : SAVE;
}

void OnSaved(const eng::KeyValueStore& store, const std::string& error) {
  State& s = S();
  const int id = Index(store);
  if (!error.empty()) {
    s.unsaved[id] = true;
    if (!s.failing) {
      s.failing = true;
      const std::string text = "Progress could not be saved: " + error;
      eng::LogLine(text);
      LogEvent("error", {{"text", text}});
    }
    return;
  }
  s.unsaved[id] = false;
  if (s.failing && !s.unsaved[SETTINGS] && !s.unsaved[SAVE]) {
    s.failing = false;
    eng::LogLine("Progress saved again in " + store.path());
  }
}

std::string Copy(const char* key) {
  return std::string(JOURNAL_PREFIX) + key;
}

// The settings file behind the last commit (the run ended without its last Flush, or a crash
// came between): it gets the commit's values now.
void FinishInterruptedWrite() {
  State& s = S();
  eng::KeyValueStore& save = *s.stores[SAVE];
  eng::KeyValueStore& settings = *s.stores[SETTINGS];
  const int commit = save.GetInt(COMMIT_KEY, 0);
  if (commit <= settings.GetInt(COMMIT_KEY, 0)) return;
  std::string finished;
  for (const StoredKey& k : SaveKeys::All()) {
    if (k.store != StoreId::Settings || !save.HasKey(Copy(k.key))) continue;
    const int value = save.GetInt(Copy(k.key), 0);
    if (settings.SetInt(k.key, value))
      finished += std::string(finished.empty() ? "" : ", ") + k.key + " = " + std::to_string(value);
  }
  settings.SetInt(COMMIT_KEY, commit);
  eng::LogLine("Store " + settings.path() + ": finished a write a crash interrupted (" + finished +
               ")");
  s.unsaved[SETTINGS] = true;
  Flush();
}

// Writes whatever the group (or the single write) touched, and every store still unsaved.
// Values spanning both stores are one write: the save store's, holding a copy of the settings
// values and a new commit number. The settings file is left behind until a later write of its
// own (tied to a new commit, so none of it lands before the values it follows) or Flush.
bool WriteTouched() {
  State& s = S();
  const bool settings = s.touched[SETTINGS] || s.unsaved[SETTINGS];
  const bool save = s.touched[SAVE] || s.unsaved[SAVE];
  s.touched[SETTINGS] = s.touched[SAVE] = false;
  eng::KeyValueStore& settingsStore = *s.stores[SETTINGS];
  eng::KeyValueStore& saveStore = *s.stores[SAVE];
  if (save && !settings) return saveStore.Save();
  if (!settings) return true;
  const bool catchUp = !save && s.settingsBehind;
  if (!save && !catchUp) return settingsStore.Save();
  const int commit = std::max(saveStore.GetInt(COMMIT_KEY, 0), settingsStore.GetInt(COMMIT_KEY, 0));
  const int next = commit < INT_MAX ? commit + 1 : commit;
  for (const StoredKey& k : SaveKeys::All())
    if (k.store == StoreId::Settings && settingsStore.HasKey(k.key))
      saveStore.SetInt(Copy(k.key), settingsStore.GetInt(k.key, k.defaultValue.value_or(0)));
  saveStore.SetInt(COMMIT_KEY, next);
  settingsStore.SetInt(COMMIT_KEY, next);
  s.unsaved[SETTINGS] = false;
  // The commit: without it nothing of these values may reach the settings file.
  if (!saveStore.Save()) {
    s.unsaved[SETTINGS] = true;
    return false;
  }
  s.settingsBehind = true;
  if (!catchUp) return true;
  s.settingsBehind = false;
  // In the background tied to the commit just handed over.
  return settingsStore.Save(/*tiedToPrevious=*/true);
}

// Brings the settings file up to the last commit, which is on disk (the writer is drained).
bool CatchUpSettings() {
  State& s = S();
  if (!s.settingsBehind || s.unsaved[SAVE]) return true;
  s.settingsBehind = false;
  return s.stores[SETTINGS]->Save();
}

void RunAfterWrite(bool stored) {
  auto callbacks = std::move(S().afterWrite);
  S().afterWrite.clear();
  if (S().writer) {
    // Told after the outcomes of the writes handed over before, which arrive in order.
    S().writer->Enqueue([] {},
                        [callbacks = std::move(callbacks), stored](const std::string&) {
                          for (auto& fn : callbacks) fn(stored && !S().failing);
                        });
    return;
  }
  for (auto& fn : callbacks) fn(stored);
}

void EnsureOpen() {
  if (!S().stores[SETTINGS]) Open(eng::DataDirectory());
}

}  // namespace

void Open(const std::string& dir, eng::FileOps& fs) {
  Close();
  State& s = S();
  s.stores[SETTINGS] = std::make_unique<eng::KeyValueStore>(
      dir + "/" + SETTINGS_FILE, SaveKeys::SchemaOf(StoreId::Settings), fs);
  s.stores[SAVE] = std::make_unique<eng::KeyValueStore>(dir + "/" + SAVE_FILE,
                                                        SaveKeys::SchemaOf(StoreId::Save), fs);
  for (auto& store : s.stores) {
    store->SetSaveObserver(&OnSaved);
    store->SetWriter(s.writer.get());
    store->Load();
  }
  FinishInterruptedWrite();
}

void Close() {
  State& s = S();
  if (s.writer) s.writer->Drain();
  s.stores[SETTINGS].reset();
  s.stores[SAVE].reset();
  auto writer = std::move(s.writer);
  s = State();
  s.writer = std::move(writer);
}

void WriteInBackground(bool on) {
  State& s = S();
  if (on == (s.writer != nullptr)) return;
  if (on) {
    s.writer = std::make_unique<eng::StoreWriter>();
  } else {
    s.writer->Drain();
  }
  for (auto& store : s.stores)
    if (store) store->SetWriter(on ? s.writer.get() : nullptr);
  if (!on) s.writer.reset();
}

void Deliver(bool waitForWrites) {
  if (!S().writer) return;
  if (waitForWrites)
    S().writer->Drain();
  else
    S().writer->Deliver();
}

eng::KeyValueStore& Get(StoreId store) {
  EnsureOpen();
  return *S().stores[static_cast<int>(store)];
}

bool SetInt(StoreId store, const char* key, int value) {
  EnsureOpen();
  State& s = S();
  const int id = static_cast<int>(store);
  const bool set = s.stores[id]->SetInt(key, value);
  if (!set) s.refused = true;
  s.touched[id] = true;
  if (s.groupDepth > 0) return set;
  const bool stored = WriteTouched() && set;
  s.refused = false;
  RunAfterWrite(stored);
  return stored;
}

void AfterWrite(std::function<void(bool stored)> fn) {
  State& s = S();
  if (s.groupDepth > 0 || (s.writer && s.writer->Pending() > 0)) {
    s.afterWrite.push_back(std::move(fn));
    if (s.groupDepth == 0) RunAfterWrite(true);
    return;
  }
  fn(!s.failing);
}

bool Flush() {
  EnsureOpen();
  State& s = S();
  if (s.writer) s.writer->Drain();
  if (s.unsaved[SETTINGS] || s.unsaved[SAVE]) {
    WriteTouched();
    if (s.writer) s.writer->Drain();
  }
  const bool caughtUp = CatchUpSettings();
  if (s.writer) s.writer->Drain();
  return caughtUp && !s.unsaved[SETTINGS] && !s.unsaved[SAVE];
}

bool SaveFailing() {
  return S().failing;
}

WriteGroup::WriteGroup() {
  EnsureOpen();
  ++S().groupDepth;
}

WriteGroup::~WriteGroup() {
  if (open_) Commit();
}

bool WriteGroup::Commit() {
  if (!open_) return !S().failing;
  open_ = false;
  State& s = S();
  if (--s.groupDepth > 0) return true;
  const bool stored = WriteTouched() && !s.refused;
  s.refused = false;
  RunAfterWrite(stored);
  return stored;
}

}  // namespace Stores
}  // namespace mischief
