#pragma once
#include <string>
#include <vector>

#include "game/minigames/chargephone/ChargePhoneLayout.h"

namespace mischief::chargephone {

// The shipped table layouts are the kind's level layouts (LevelLayouts.h):
// assets/chargephone/<name>.json, read and checked when the kind registers, each known as
// "chargephone/<name>", the name a catalogue entry's "level" gives. The first in name order is
// the kind's default.
namespace ChargePhoneLayouts {
// Reads, checks and registers every *.json of `dir` in name order; throws DataError naming the
// file and field of the first bad one (or the folder, when it holds none).
void LoadFolder(const std::string& dir);
const ChargePhoneLayout* Find(const std::string& name);
// The first registered; the built-in layout when none is.
const ChargePhoneLayout& Default();
std::vector<std::string> Names();
}  // namespace ChargePhoneLayouts

}  // namespace mischief::chargephone
