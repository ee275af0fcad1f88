// Feeds arbitrary arguments (NUL-separated) to the command line reader: it must either read them
// or throw UsageError with a message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args{"mischief"};
  size_t from = 0;
  while (from <= input.size() && args.size() < 64) {
    const size_t end = input.find('\0', from);
    args.push_back(input.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  try {
    mischief::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  } catch (const mischief::UsageError& e) {
    if (e.message.empty()) std::abort();
  }
  return 0;
}
