#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/FileOps.h"
#include "game/core/StageData.h"

namespace mischief {

// The one-line mission shown above a stage of a kind.
struct StageMissionText {
  StageType _Type = StageType::Graffiti;
  std::string _Text;
};

// The stage catalogue as shipped in assets/catalogue.json.
struct StageCatalogue {
  std::vector<StageData> stages;
  std::vector<StageMissionText> missionTexts;  // at most one per kind
  std::optional<StageData> debugStage;
};

// Bad catalogue content. The message names the file, the entry and the field:
//   "assets/stages.json: entry 3: field dataSet.TargetIndex: expected a 32-bit integer".
class CatalogueError : public std::runtime_error {
 public:
  CatalogueError(std::string file, int entry, std::string field, const std::string& problem);
  const std::string file;
  const int entry;          // index in its list; -1 when the problem is not in a list entry
  const std::string field;  // dotted path inside the entry (or the file); empty for the file
};

// Reads and checks the catalogue; throws CatalogueError on the first problem, so the game stops
// rather than running on bad content. kindExists, when given, rejects entries of kinds the game
// has no stage manager for.
//
// Format (JSON; unknown fields are errors; file names are relative to the catalogue's folder):
//   {
//     "stages":       [ENTRY, ...]  or "file.json" holding that array,
//     "missionTexts": [{"type": KIND, "text": "..."}, ...]  or "file.json"   (optional),
//     "debugStage":   ENTRY                                                  (optional)
//   }
//   ENTRY = {"type": KIND, "dataSet": {...}}   KIND = "Graffiti" ... "CarDriving"
// "dataSet" holds the fields of that kind's record by their names (dataset:: in
// StageDataSets.h); it may be left out for kinds with no fields. Field types: int = a 32-bit
// integer; bool; string; float = a number; asset = a non-empty resource path (optional assets may
// be left out: the template's own stays); a list of assets or ints = an array; colors = two
// [r, g, b, a] arrays; shuffleLists = [{"shuffleA": int, "shuffleB": int, "time": float}];
// rivalMoves = ["Rock" | "Paper" | "Scissor", ...]. Every field is required unless it is marked
// optional in its record.
StageCatalogue LoadStageCatalogue(const std::string& path,
                                  const std::function<bool(StageType)>& kindExists = {},
                                  eng::FileOps& fs = eng::PosixFileOps::Shared());

}  // namespace mischief
