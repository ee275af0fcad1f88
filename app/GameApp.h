#pragma once
#include <functional>

#include "CommandLine.h"

namespace eng {
class FileOps;
}

namespace mischief {

class AutomationSession;

// What a platform adds around a run: the browser build's page (web/main.cpp) keeps the stores
// in its persistent storage and drives automation from the page. The desktop adds nothing.
struct AppPlatform {
  eng::FileOps* storeFiles = nullptr;  // where the stores write; null: the real file system
  // Called once the session exists, before the first frame.
  std::function<void(AutomationSession&)> sessionReady;
  // Whether a run off the window may block a frame until the outside answers it expects arrive.
  // A page cannot: its answers come from the page's event loop, between frames.
  bool blockingAnswers = true;
  // Whether work may run on threads of its own (store writes). A page has one thread only.
  bool threads = true;
};

// Runs the game as the options say: in the window, headless, or to a screenshot. Returns the
// process exit code (2 for bad arguments or content). In the browser it returns only on an error
// before the first frame: the page's frames drive the game until the tab closes.
int RunGame(const Options& options, const AppPlatform& platform = {});

}  // namespace mischief
