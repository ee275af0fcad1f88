/*
 * Holds one catalogue for the process; Load or Set replaces it, and Catalogue returns a reference
 * to that same object.
 */
#include "game/core/GameContent.h"

#include <cstdlib>

#include "game/core/KindRegistry.h"

#ifndef MISCHIEF_ASSETS_DIR
#define MISCHIEF_ASSETS_DIR "assets"
#endif

namespace mischief::GameContent {
namespace {
std::string gAssets;
StageCatalogue gCatalogue;
}  // namespace

std::string AssetsDirectory() {
  if (!gAssets.empty()) return gAssets;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("MISCHIEF_ASSETS"); env && *env) return env;
  return MISCHIEF_ASSETS_DIR;
}

void SetAssetsDirectory(std::string dir) {
  gAssets = std::move(dir);
}

// If reading throws, the assignment is not reached and the previous catalogue stays.
void Load() {
  gCatalogue = LoadStageCatalogue(AssetsDirectory() + "/catalogue.json");
}

void Set(StageCatalogue catalogue) {
  gCatalogue = std::move(catalogue);
}

const StageCatalogue& Catalogue() {
  return gCatalogue;
}

}  // namespace mischief::GameContent
