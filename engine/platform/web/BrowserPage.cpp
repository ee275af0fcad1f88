#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

namespace eng::BrowserPage {
namespace {

// The bodies are JavaScript.
// clang-format off
// The page saves one at a time: a write while a save runs asks for one more after it.
EM_JS(void, SaveDataFolder, (), {
  if (typeof Module.mischiefSaveData === "function") Module.mischiefSaveData();
});

// window.open with noopener returns null whether it opened or not. (No "//" may appear in
// an EM_JS body: the preprocessor would read a comment.)
EM_JS(int, OpenTab, (const char* url), {
  const text = UTF8ToString(url);
  const lower = text.toLowerCase();
  if (!lower.startsWith("http:" + "/" + "/") && !lower.startsWith("https:" + "/" + "/")) return 0;
  window.open(text, "_blank", "noopener");
  return 1;
});

EM_JS(void, PostEvent, (const char* line), {
  if (typeof Module.mischiefEvent === "function") Module.mischiefEvent(UTF8ToString(line));
});
// clang-format on

class Persistent final : public FileOps {
 public:
  std::optional<std::string> Read(const std::string& path, size_t maxBytes) override {
    return fs_.Read(path, maxBytes);
  }
  bool Exists(const std::string& path) override { return fs_.Exists(path); }
  void WriteNew(const std::string& path, const std::string& data) override {
    fs_.WriteNew(path, data);
  }
  void SyncFile(const std::string& path) override { fs_.SyncFile(path); }
  void Link(const std::string& from, const std::string& to) override { fs_.Link(from, to); }
  void Rename(const std::string& from, const std::string& to) override { fs_.Rename(from, to); }
  void Remove(const std::string& path) override { fs_.Remove(path); }
  void SyncDir(const std::string& dir) override {
    fs_.SyncDir(dir);
    SaveDataFolder();
  }
  void CreateDirectories(const std::string& dir) override { fs_.CreateDirectories(dir); }

 private:
  PosixFileOps& fs_ = PosixFileOps::Shared();
};

}  // namespace

FileOps& PersistentFileOps() {
  static Persistent ops;
  return ops;
}

bool OpenInNewTab(const std::string& url) {
  return OpenTab(url.c_str()) != 0;
}

void SendEvent(const std::string& jsonLine) {
  PostEvent(jsonLine.c_str());
}

}  // namespace eng::BrowserPage
