#pragma once
#include <vector>

#include "game/core/DataSetReader.h"
#include "game/minigames/match3d/Match3DProps.h"

namespace mischief::match3d {

// The pile's grid: 4 x 5 cells, two objects of each kind, so at most 10 kinds.
inline constexpr int GRID_CELLS = 4 * 5;
inline constexpr int MAX_KINDS = GRID_CELLS / 2;

// One match-3D stage: the kinds of object it piles up, two of each (paths of the props'
// templates, "Match3D/Objects/Apple").
struct Match3DDataSet {
  std::vector<AssetRef> ObjectPrefabs;
  template <class V>
  void Visit(V&& v) {
    v("ObjectPrefabs", ObjectPrefabs, dataset::REQUIRED);
  }
  // An empty pile has nothing to win (and its hint would point at nothing); more than 10 kinds
  // do not fit the grid, whose placement would then never end.
  void Check(const Where& where) const {
    const Where w = where.At("ObjectPrefabs");
    CheckNotEmpty(ObjectPrefabs.size(), w);
    if (ObjectPrefabs.size() > static_cast<size_t>(MAX_KINDS))
      w.Fail(std::to_string(ObjectPrefabs.size()) + " kinds do not fit the table: at most " +
             std::to_string(MAX_KINDS));
    for (size_t i = 0; i < ObjectPrefabs.size(); ++i)
      if (!Match3DProps::IsProp(ObjectPrefabs[i].path))
        w.At(i).Fail("no match-3D object \"" + ObjectPrefabs[i].path + "\"");
  }
};

}  // namespace mischief::match3d
