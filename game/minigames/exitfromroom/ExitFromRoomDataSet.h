#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::exitfromroom {

// Every escape-room stage may name its room layout (a template path such as "rooms/room01");
// left out, the kind's default room is used.
struct ExitFromRoomDataSet {
  AssetRef room;
  template <class V>
  void Visit(V&& v) {
    v("room", room, dataset::OPTIONAL);
  }
};

}  // namespace mischief::exitfromroom
