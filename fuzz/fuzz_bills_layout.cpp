// Feeds arbitrary bytes to the shredder's layout reader: it must either read a layout the kind
// can play or throw DataError.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/DataSetReader.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    const auto layout = mischief::destroypaidbills::BillsLayouts::Read("fuzz.json", input);
    for (const auto& stack : layout.stacks)
      if (stack.paperQuantity < 0 || stack.paperQuantity > 60) std::abort();
  } catch (const mischief::DataError&) {
  }
  return 0;
}
