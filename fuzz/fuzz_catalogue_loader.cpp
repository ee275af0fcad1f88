// Feeds arbitrary bytes to the catalogue loader, with every kind of the build registered so each
// entry's data set is read too: it must either load or throw CatalogueError.
#include <cstdint>
#include <string>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (mischief::RegisterAllKinds(), true);
  (void)once;
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  eng::MemoryFileOps fs;
  fs.files["c/catalogue.json"] = input.substr(0, split);
  // A second part becomes a file the catalogue may name.
  if (split != std::string::npos) fs.files["c/s.json"] = input.substr(split + 1);
  try {
    mischief::LoadStageCatalogue("c/catalogue.json", fs);
  } catch (const mischief::CatalogueError&) {
  }
  return 0;
}
