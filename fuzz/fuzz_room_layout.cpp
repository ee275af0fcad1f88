// Feeds arbitrary bytes to the room layout reader: it must either read a room or throw
// RoomLayoutError, and whatever it read stays inside the room's own bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/minigames/exitfromroom/RoomLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  mischief::exitfromroom::RoomLayout room;
  try {
    room = mischief::exitfromroom::ParseRoomLayout(input, "fuzz.json");
  } catch (const mischief::exitfromroom::RoomLayoutError&) {
    return 0;
  }
  if (!(room.width >= 1 && room.width <= 20 && room.depth >= 1 && room.depth <= 30)) std::abort();
  if (room.animals.empty() || room.animals.size() > 8) std::abort();
  for (const auto& h : room.hunters)
    if (h.sightAngle < 1 || h.sightAngle > 360 || !std::isfinite(h.sightDistance)) std::abort();
  return 0;
}
