#pragma once
#include <string>

#include "engine/store/FileOps.h"

namespace eng {

// The page around the browser build (engine/platform/web; the page's own scripts are web/page.js
// and web/pre.js). Part of the browser build only.
namespace BrowserPage {

// Where the page keeps the player's files: a folder of the browser's persistent storage
// (IndexedDB), mounted and loaded by the page before the game starts.
inline constexpr const char* DATA_DIRECTORY = "/data";

// The real file system, where every finished store write (its directory flush) also saves the
// data folder into the browser's persistent storage, so a reload keeps what was written.
FileOps& PersistentFileOps();

// Opens a web address in a new tab (http and https only; the page checks too).
bool OpenInNewTab(const std::string& url);

// Hands one event-log line to the page's automation hook.
void SendEvent(const std::string& jsonLine);

}  // namespace BrowserPage
}  // namespace eng
