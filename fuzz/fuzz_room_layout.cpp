// Feeds arbitrary bytes to the level layout reader through the escape room's record: it must
// either read a room or throw DataError naming the file.
#include <cstdint>
#include <string>

#include "game/core/LevelLayouts.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    mischief::ParseLayout<mischief::exitfromroom::RoomLayout>(input, "exitfromroom/fuzz.json");
  } catch (const mischief::DataError&) {
  }
  return 0;
}
