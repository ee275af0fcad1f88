#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::exitfromroom {

// An escape-room stage carries no data set: its room is the layout its entry's "level" names
// ("exitfromroom/room03"), or the kind's first room.
struct ExitFromRoomDataSet {
  template <class V>
  void Visit(V&&) {}
};

}  // namespace mischief::exitfromroom
