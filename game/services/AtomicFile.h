#pragma once
#include <string>

#include "engine/store/FileOps.h"

namespace mischief {

// Replaces a service's file crash-safely: <path>.tmp is written and flushed, then renamed over
// <path> and the directory flushed, so a crash leaves either the old or the new file. False (and
// the reason in *why) when a step failed; the old file then stays as it was.
bool WriteFileAtomically(eng::FileOps& fs, const std::string& path, const std::string& data,
                         std::string* why = nullptr);

}  // namespace mischief
