#pragma once
#include <functional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/core/SaveKeys.h"

namespace mischief {

// The settings store and the save store, as "settings.json" and "save.json" in one directory.
// They open on first use in eng::DataDirectory(); Open picks another directory (tests, the
// --data-dir flag) and loads both at once.
//
// Every save of either store, the services' own included, is watched here. The first failure of
// a run of failures writes one diagnostic line and an `error` event and raises SaveFailing()
// (the screens show a notice while it holds); the next write saves every store still unsaved, so
// nothing set in memory is lost while the disk refuses it, and the first save that lands again
// clears the state.
namespace Stores {
inline constexpr const char* SETTINGS_FILE = "settings.json";
inline constexpr const char* SAVE_FILE = "save.json";
// Bookkeeping of writes that span both stores (see WriteGroup): the save store keeps a copy of
// the settings values of the last such write under JOURNAL_PREFIX, and both stores its number.
inline constexpr const char* JOURNAL_PREFIX = "settings.";
inline constexpr const char* COMMIT_KEY = "_commit";

void Open(const std::string& dir, eng::FileOps& fs = eng::PosixFileOps::Shared());
// On: from now on the stores' file steps (writes and flushes) run on a thread of their own, in
// order, and the calling thread only makes the documents; an outcome (a failure, the `stored`
// of AfterWrite) arrives when Deliver takes it in, which the app does once a frame. Off: every
// write handed over is finished first, then saves run on the calling thread again.
void WriteInBackground(bool on);
// Takes in the outcomes of the writes finished so far; `waitForWrites`: of every write handed
// over, waiting for them (runs on a fixed step, whose logs must not depend on the disk's
// timing, still keep each frame's writes in that frame).
void Deliver(bool waitForWrites = false);
// Forgets both (the next use opens them again from disk, as a restart would).
void Close();
eng::KeyValueStore& Get(StoreId store);

// Sets one value and saves it, at once or, inside a WriteGroup, with the group. False when the
// value was refused (its type or range) or could not be saved (in the background: handed over).
bool SetInt(StoreId store, const char* key, int value);
// Runs fn with whether the writes so far are on disk: at once, or when the open group ends.
void AfterWrite(std::function<void(bool stored)> fn);
// Waits for the writes handed over, then saves every store that still holds unsaved values and
// brings the settings file up to the last commit. True when nothing is left unsaved.
bool Flush();

// True from a failed save until every store has been saved again.
bool SaveFailing();

// Values that belong together, written in one store write. The writes made while a group lives
// change memory only; its end saves them at once. When they span both stores, the settings
// values are written into the save store too, with a new commit number: that one write is the
// commit, and the group's only one. The settings file catches up later: at the settings store's
// next write of its own (a new commit, then the file tied to it), at Flush, or at a start, which
// finds the save store's number ahead of the settings file's and finishes the settings write
// from the copy. A save store that cannot be written saves nothing of the group, so no half of
// it lands alone. Groups nest; the outermost one writes.
class WriteGroup {
 public:
  WriteGroup();
  ~WriteGroup();
  WriteGroup(const WriteGroup&) = delete;
  WriteGroup& operator=(const WriteGroup&) = delete;
  // Writes now (the destructor then does nothing). True when everything is on disk.
  bool Commit();

 private:
  bool open_ = true;
};
}  // namespace Stores

inline eng::KeyValueStore& SettingsStore() {
  return Stores::Get(StoreId::Settings);
}
inline eng::KeyValueStore& SaveStore() {
  return Stores::Get(StoreId::Save);
}

}  // namespace mischief
