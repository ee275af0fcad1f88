/*
 * Turns content folders and files into JSON documents in separate steps the caller chains: list a
 * folder, read a path, parse its text. The steps share no state. A failed read or parse becomes a
 * DataError with entry -1 and no field, because it concerns the whole file.
 */
#include "game/core/DataFiles.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "engine/store/FileOps.h"

namespace mischief {

std::string ReadDataFile(const std::string& path, const eng::JsonLimits& limits) {
  std::optional<std::string> text;
  try {
    text = eng::PosixFileOps::Shared().Read(path, limits.maxBytes);
  } catch (const std::exception& e) {
    throw DataError(path, -1, "", std::string("cannot be read: ") + e.what());
  }
  if (!text) throw DataError(path, -1, "", "file not found");
  // *text is not a plain local name, so without the move the return would copy the whole text.
  return std::move(*text);
}

json ParseDataFile(const std::string& file, std::string_view text, const eng::JsonLimits& limits) {
  std::string why;
  std::optional<json> doc = eng::ParseJsonDocument(text, limits, &why);
  if (!doc) throw DataError(file, -1, "", why);
  return std::move(*doc);
}

std::vector<std::string> DataFilesIn(const std::string& dir, const std::string& what) {
  namespace fs = std::filesystem;
  // Given an error code, is_directory returns false instead of throwing, so a folder that cannot
  // be examined is also reported as missing.
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    throw DataError(dir, -1, "", "the folder of " + what + " is missing");
  fs::directory_iterator it(dir, ec);
  if (ec) throw DataError(dir, -1, "", "cannot be read: " + ec.message());
  // Every *.json counts, whatever it is: one that is not a readable file is named when read.
  std::vector<std::string> files;
  for (const auto& e : it)
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  if (files.empty()) throw DataError(dir, -1, "", "holds no " + what + " (*.json)");
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace mischief
