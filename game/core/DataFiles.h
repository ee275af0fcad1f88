#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/JsonDocument.h"
#include "game/core/DataSetReader.h"

namespace mischief {

// Reading the game's data files (layouts, scripts) as outside input: each failure is a DataError
// naming the file or folder.

// The limits of a layout or script file: a few dozen entries, nested a few levels.
inline constexpr eng::JsonLimits DATA_FILE_LIMITS{size_t(1) << 20, 32};

// The whole file, no larger than limits.maxBytes; a missing file, a directory or another
// non-regular file in its place is an error.
std::string ReadDataFile(const std::string& path, const eng::JsonLimits& limits = DATA_FILE_LIMITS);

// The document of a data file, within the limits (a number JSON cannot hold is an error too).
json ParseDataFile(const std::string& file, std::string_view text,
                   const eng::JsonLimits& limits = DATA_FILE_LIMITS);

// The *.json files of a content folder in name order. A missing folder, one without such files,
// or an entry that is not a regular file is an error naming what (`what`: "room layouts").
std::vector<std::string> DataFilesIn(const std::string& dir, const std::string& what);

}  // namespace mischief
