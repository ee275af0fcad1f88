// Feeds arbitrary bytes to the level layout reader through the records of the kinds whose
// layouts are data (the shredder's stacks, the charge-phone tables, the expressions; the escape
// rooms have a target of their own): each must either read one or throw DataError.
#include <cstdint>
#include <string>

#include "game/core/LevelLayouts.h"
#include "game/minigames/chargephone/ChargePhoneLayout.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"
#include "game/minigames/makeexpression/MakeExpressionStageData.h"

namespace {
template <class Layout>
void Try(const std::string& input) {
  try {
    mischief::ParseLayout<Layout>(input, "fuzz.json");
  } catch (const mischief::DataError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Try<mischief::destroypaidbills::BillsLayout>(input);
  Try<mischief::chargephone::ChargePhoneLayout>(input);
  try {
    mischief::makeexpression::Expressions::Read("fuzz.json", input);
  } catch (const mischief::DataError&) {
  }
  return 0;
}
