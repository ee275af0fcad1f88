#include "game/services/AtomicFile.h"

#include <exception>
#include <filesystem>

namespace mischief {

bool WriteFileAtomically(eng::FileOps& fs, const std::string& path, const std::string& data,
                         std::string* why) {
  const std::string tmp = path + ".tmp";
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  try {
    fs.CreateDirectories(dir);
    fs.Remove(tmp);  // a stale one, or a link planted in its place (not followed)
    fs.WriteNew(tmp, data);
    fs.SyncFile(tmp);
    fs.Rename(tmp, path);
    fs.SyncDir(dir);
    return true;
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return false;
  }
}

}  // namespace mischief
