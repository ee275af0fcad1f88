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
  // Where the entries stand in the shipped catalogue once a tester has narrowed it (--kind,
  // --entry), so the log names the entry as the file numbers it: one per stage (empty: each
  // stage's own index), and the debug stage's (-1: not from the catalogue).
  std::vector<int> entryNumbers;
  int debugStageEntry = -1;
};

// Bad catalogue content (the message names the file, the entry and the field).
using CatalogueError = DataError;

// Reads and checks the catalogue; throws CatalogueError on the first problem, so the game stops
// rather than running on bad content. Entries of kinds not registered (KindRegistry) are
// rejected; each entry's data set is read and range-checked by its kind's registration.
//
// Format (JSON; unknown fields are errors; file names are relative to the catalogue's folder):
//   {
//     "stages":       [ENTRY, ...]  or "file.json" holding that array,
//     "missionTexts": [{"type": KIND, "text": "..."}, ...]  or "file.json"   (optional),
//     "debugStage":   ENTRY                                                  (optional)
//   }
//   ENTRY = {"type": KIND, "dataSet": {...}, "level": "<kind>/<layout>"}
//   KIND = "Graffiti" ... "CarDriving"
// "dataSet" holds the fields of that kind's record by their names (the <Kind>DataSet record in
// the kind's folder); it may be left out for kinds with no required fields. "level" (optional)
// names a layout of the kind's own. Field types: int = a 32-bit
// integer; bool; string; float = a number; asset = a non-empty resource path (optional assets may
// be left out: the template's own stays); a list of assets or ints = an array; colour = an
// [r, g, b, a] array; a kind's own field types are described with its record. Every field is
// required unless it is marked optional in its record.
StageCatalogue LoadStageCatalogue(const std::string& path,
                                  eng::FileOps& fs = eng::PosixFileOps::Shared());

}  // namespace mischief
