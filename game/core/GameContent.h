#pragma once
#include <string>

#include "game/core/StageCatalogue.h"

namespace mischief {

// The content of the run: the stage catalogue read and checked at start, and the folder it came
// from. Bad content throws CatalogueError (the app stops with its message).
namespace GameContent {
// The assets folder: MISCHIEF_ASSETS from the environment, else the one of the source tree.
std::string AssetsDirectory();
void SetAssetsDirectory(std::string dir);
// Loads <assets>/catalogue.json, accepting only the registered kinds.
void Load();
void Set(StageCatalogue catalogue);  // tests
const StageCatalogue& Catalogue();
}  // namespace GameContent

}  // namespace mischief
