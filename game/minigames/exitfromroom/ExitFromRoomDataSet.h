#pragma once
#include "engine/scene/Templates.h"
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
  // The rooms register with the kind, before the catalogue is read: an entry naming one that is
  // not there stops the start instead of playing the default room in its place.
  void Check(const Where& w) const {
    if (room.IsSet() && !eng::Resources::Has(room.path))
      w.At("room").Fail("no room layout " + room.path + " in this build");
  }
};

}  // namespace mischief::exitfromroom
