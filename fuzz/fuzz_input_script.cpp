// Feeds arbitrary bytes to the input script reader: it must either read or throw ScriptError, and
// what it read must write back as lines it reads again.
#include <cstdint>
#include <string>

#include "game/automation/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  mischief::InputScript script;
  try {
    script = mischief::ParseInputScript(input, "fuzz.jsonl");
  } catch (const mischief::ScriptError&) {
    return 0;
  }
  // Recordings are written this way: a step that was read must always read back.
  std::string again;
  for (const mischief::ScriptStep& step : script.steps)
    again += mischief::StepToJson(step).dump() + "\n";
  try {
    if (mischief::ParseInputScript(again, "again.jsonl").steps.size() != script.steps.size())
      __builtin_trap();
  } catch (const mischief::ScriptError&) {
    __builtin_trap();
  }
  return 0;
}
