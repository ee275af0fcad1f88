// Feeds arbitrary bytes to the room layout reader: it must either read a room or throw
// RoomLayoutError naming the file and the field.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/minigames/exitfromroom/RoomLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    const mischief::exitfromroom::RoomLayout room =
        mischief::exitfromroom::ParseRoomLayout(input, "fuzz.json");
    // What was accepted is a room one can stand in.
    if (!(room.width > 0 && room.depth > 0) || room.animals.empty()) std::abort();
  } catch (const mischief::exitfromroom::RoomLayoutError& e) {
    if (std::string(e.what()).find("fuzz.json") == std::string::npos) std::abort();
  }
  return 0;
}
