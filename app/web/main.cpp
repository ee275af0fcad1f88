// The browser build's entry point. The page (web/page.js) passes the command line, built from its
// address's query, and (web/pre.js) has mounted and loaded the player's data folder before this
// runs.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"
#include "engine/platform/BrowserPage.h"
#include "game/automation/AutomationSession.h"
#include "game/automation/EventLog.h"
#include "game/automation/InputScript.h"
#include "game/services/SystemBrowser.h"

namespace {

mischief::AutomationSession* gSession = nullptr;
std::string gScriptError;

}  // namespace

// The page's automation hook: plays a JSON-lines script (the steps of --script), replacing the
// one playing. Returns "" or the error naming the line and field.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mischief_play_script(const char* text) {
  gScriptError.clear();
  if (!gSession) return gScriptError.assign("the game has not started").c_str();
  try {
    gSession->SetScript(mischief::ParseInputScript(text, "script"));
  } catch (const mischief::ScriptError& e) {
    gScriptError = e.message;
  }
  return gScriptError.c_str();
}

namespace {

mischief::Options gOptions;
mischief::AppPlatform gPlatform;

bool Prepare(int argc, char** argv) {
  try {
    gOptions = mischief::ParseCommandLine(argc, argv);
  } catch (const mischief::UsageError& e) {
    std::fprintf(stderr, "mischief: %s\n", e.message.c_str());
    return false;
  }
  if (gOptions.dataDir.empty()) gOptions.dataDir = eng::BrowserPage::DATA_DIRECTORY;
  mischief::SystemBrowser::SetLauncher(eng::BrowserPage::OpenInNewTab);
  // Every event goes to the page, as --log would write it.
  mischief::EventLog::Get().AddListener([](const nlohmann::json& event) {
    eng::BrowserPage::SendEvent(
        event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
  gPlatform.storeFiles = &eng::BrowserPage::PersistentFileOps();
  gPlatform.sessionReady = [](mischief::AutomationSession& session) { gSession = &session; };
  gPlatform.blockingAnswers = false;
  gPlatform.threads = false;
  return true;
}

}  // namespace

// The game's frame loop is entered inside RunGame and never returns (eng::RunFrameLoop), and
// RunGame's locals must stay where they are. Leaving a function with cleanups by the browser's
// unwind would free its stack frame, so main and the calls from it up to RunGame hold nothing
// to destroy: the options live in globals.
int main(int argc, char** argv) {
  if (!Prepare(argc, argv)) return 2;
  return mischief::RunGame(gOptions, gPlatform);
}
