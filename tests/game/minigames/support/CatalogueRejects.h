#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"

namespace mischief::testing {

// One data set the catalogue must refuse, and the field the error must name.
struct RejectedDataSet {
  const char* name;     // the test case's name
  const char* dataSet;  // JSON
  const char* field;    // e.g. "dataSet.shuffleLists[1].shuffleB"
};

// Loads a catalogue of one `kind` entry with the data set and expects the load to fail naming
// the file, entry 0 and the field.
inline void ExpectRejected(const std::string& kind, const RejectedDataSet& bad) {
  RegisterAllKinds();
  // A file of the test's own: ctest runs the cases side by side.
  const std::string path = ::testing::TempDir() + "/catalogue-" + kind + "-" + bad.name + "-" +
                           std::to_string(getpid()) + ".json";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "{\"stages\": [{\"type\": \"%s\", \"dataSet\": %s}]}", kind.c_str(), bad.dataSet);
  std::fclose(f);
  try {
    LoadStageCatalogue(path);
    ADD_FAILURE() << "accepted " << bad.dataSet;
  } catch (const CatalogueError& e) {
    EXPECT_EQ(e.entry, 0);
    EXPECT_EQ(e.field, bad.field) << e.what();
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  std::remove(path.c_str());
}

// Names table cases after their `name` field.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return info.param.name;
  }
};

}  // namespace mischief::testing
