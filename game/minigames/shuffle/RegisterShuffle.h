#pragma once

namespace mischief {

// Registers the shuffle kind: its template, stage manager and bot.
void RegisterShuffle();

}  // namespace mischief
