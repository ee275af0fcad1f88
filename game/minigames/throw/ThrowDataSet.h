#pragma once
#include <string>

#include "game/core/DataSetReader.h"

namespace mischief::throwprank {

// How many victims the throw template has (TargetIndex's range).
inline constexpr int TARGET_COUNT = 3;
// The sceneries a stage may stand in: templates by path, each a ground tagged "Ground" with its
// props (ThrowSceneries).
inline constexpr const char* STAGE_PATHS[] = {"Throw/Stages/Garden", "Throw/Stages/Beach",
                                              "Throw/Stages/Street"};

// One throw stage: the scenery it stands in and the victim.
struct ThrowDataSet {
  AssetRef stage{STAGE_PATHS[0]};
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("stage", stage, dataset::REQUIRED), v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  // A scenery the kind does not build, or a victim past the three, cannot be played.
  void Check(const Where& where) const {
    bool known = false;
    for (const char* path : STAGE_PATHS) known = known || stage.path == path;
    if (!known) where.At("stage").Fail("no scenery \"" + stage.path + "\"");
    CheckIndex(TargetIndex, TARGET_COUNT, where.At("TargetIndex"));
  }
};

}  // namespace mischief::throwprank
