#include "game/minigames/exitfromroom/RoomRegistry.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Templates.h"
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

namespace mischief::exitfromroom::RoomRegistry {

void Register(const std::string& name, const RoomLayout& room) {
  eng::Resources::Register(ROOM_PREFIX + name,
                           [room]() -> eng::GameObject& { return BuildRoomStage(room); });
}

std::vector<std::string> LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // Without its rooms the kind cannot end a level: a missing folder stops the start.
  if (!fs::is_directory(dir, ec))
    throw RoomLayoutError(dir, "", "the folder of room layouts is missing");
  fs::directory_iterator it(dir, ec);
  if (ec) throw RoomLayoutError(dir, "", "cannot be read: " + ec.message());
  // Every *.json is a room, whatever it is: one that is not a readable file is named as such.
  for (const auto& e : it)
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (files.empty()) throw RoomLayoutError(dir, "", "holds no room layout (*.json)");
  std::sort(files.begin(), files.end());
  std::vector<std::string> names;
  for (const fs::path& f : files) {
    const RoomLayout room = LoadRoomLayout(f.string());
    const std::string name = f.stem().string();
    Register(name, room);
    if (names.empty())
      eng::Resources::Register(TEMPLATE_PATH,
                               [room]() -> eng::GameObject& { return BuildRoomStage(room); });
    names.push_back(name);
  }
  return names;
}

}  // namespace mischief::exitfromroom::RoomRegistry
