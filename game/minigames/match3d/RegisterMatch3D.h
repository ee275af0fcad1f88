#pragma once

namespace mischief {

// Registers the match-3D kind: its props, template, stage manager and bot.
void RegisterMatch3D();

}  // namespace mischief
