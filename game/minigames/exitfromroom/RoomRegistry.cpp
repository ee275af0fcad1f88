/*
 * Fills the resources store with room templates. Each factory holds its own copy of the layout and
 * builds the stage only when it is run, so the loaded data need not outlive the loading.
 */
#include "game/minigames/exitfromroom/RoomRegistry.h"

#include <filesystem>

#include "engine/scene/Templates.h"
#include "game/core/DataFiles.h"
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

namespace mischief::exitfromroom::RoomRegistry {

void Register(const std::string& name, const RoomLayout& room) {
  eng::Resources::Register(ROOM_PREFIX + name,
                           [room]() -> eng::GameObject& { return BuildRoomStage(room); });
}

std::vector<std::string> LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  // Without its rooms the kind cannot end a level: a missing or empty folder stops the start.
  const std::vector<std::string> files = DataFilesIn(dir, "room layouts");
  std::vector<std::string> names;
  for (const std::string& f : files) {
    // A bad file ends the loop here, with the rooms before it already registered.
    const RoomLayout room = LoadRoomLayout(f);
    const std::string name = fs::path(f).stem().string();
    Register(name, room);
    // The list is still empty only for the first file, which makes that room the default as well.
    if (names.empty())
      eng::Resources::Register(TEMPLATE_PATH,
                               [room]() -> eng::GameObject& { return BuildRoomStage(room); });
    names.push_back(name);
  }
  return names;
}

}  // namespace mischief::exitfromroom::RoomRegistry
