#pragma once

namespace mischief {

// Registers every mini-game kind of this build (the list is made by CMake from the folders
// under game/minigames that declare a kind).
void RegisterAllKinds();

}  // namespace mischief
