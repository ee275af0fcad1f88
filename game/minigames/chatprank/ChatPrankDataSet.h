#pragma once
#include "game/core/DataSetReader.h"

namespace mischief::chatprank {

// One chat stage: the conversation it plays ("chat/<file>.json"); unset keeps the template's.
struct ChatPrankDataSet {
  AssetRef chatGraphData;
  template <class V>
  void Visit(V&& v) {
    v("chatGraphData", chatGraphData, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

}  // namespace mischief::chatprank
