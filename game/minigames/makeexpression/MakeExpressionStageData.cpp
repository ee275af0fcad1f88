/*
 * Checks the expression records and keeps the loaded ones in one shared map, under a prefix plus
 * the file's name without its extension. LoadFolder has to run before Find can give anything, and
 * so before a data set is checked, as that check looks its expression up. Errors go through Where,
 * which carries the file and the way to the field.
 */
#include "game/minigames/makeexpression/MakeExpressionStageData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "game/content/EmojiPictures.h"
#include "game/content/FaceMesh.h"
#include "game/minigames/makeexpression/ExpressionRegions.h"

namespace mischief::makeexpression {
namespace {
void CheckUnit(float v, const Where& w) {
  // Written as a negated range so that NaN fails too: it compares false with everything, and v < 0
  // || v > 1 would let it through.
  if (!(v >= 0.0f && v <= 1.0f)) w.Fail("must be 0 to 1");
}
}  // namespace

void ExpressionData::Check(const Where& w) const {
  if (!FindRegion(region)) w.At("region").Fail("no slider region \"" + region + "\"");
  CheckUnit(defaultValue, w.At("defaultValue"));
  CheckUnit(rightValue, w.At("rightValue"));
  // A slider that starts right would let the stage be won by lifting a finger.
  if (std::abs(defaultValue - rightValue) < ACCEPT_RANGE)
    w.At("defaultValue").Fail("starts within reach of the right value");
}

void AdditionExpressionData::Check(const Where& w) const {
  const auto& names = FaceShapes::NAMES;
  if (std::find(names.begin(), names.end(), shapeKey) == names.end())
    w.At("shapeKey").Fail("no face shape \"" + shapeKey + "\"");
  CheckUnit(defaultValue, w.At("defaultValue"));
}

void MakeExpressionStageData::Check(const Where& w) const {
  CheckNotEmpty(expressionData.size(), w.At("expressionData"));
  if (expressionData.size() > 4) w.At("expressionData").Fail("at most 4 sliders fit the face");
  // Each entry is compared with the earlier ones alone, so the error points at the later of two:
  // with the same region at 0 and 2, it names 2. Two sliders on one region would overwrite each
  // other's shapes.
  for (size_t i = 0; i < expressionData.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (expressionData[i].region == expressionData[j].region)
        w.At("expressionData")
            .At(i)
            .At("region")
            .Fail("a second slider for " + expressionData[i].region);
  const auto& emoji = EmojiPictures::Names();
  if (std::find(emoji.begin(), emoji.end(), emojiIcon) == emoji.end())
    w.At("emojiIcon").Fail("no emoji \"" + emojiIcon + "\"");
  if (emojiText.empty()) w.At("emojiText").Fail("must not be empty");
}

void MakeExpressionDataSet::Check(const Where& w) const {
  if (!Expressions::Find(stageData.path)) w.At("stageData").Fail("no expression " + stageData.path);
  CheckIndex(TargetIndex, FACES, w.At("TargetIndex"));
}

namespace Expressions {
namespace {
std::map<std::string, std::shared_ptr<const MakeExpressionStageData>>& All() {
  // A local static is built on first use, so it is ready even for a caller that runs during static
  // initialisation.
  static std::map<std::string, std::shared_ptr<const MakeExpressionStageData>> all;
  return all;
}
}  // namespace

// Parses one expression from text in memory and returns it without adding it to the map.
MakeExpressionStageData Read(const std::string& file, const std::string& text) {
  const json root = ParseJson(text, file);  // within the data files' limits
  MakeExpressionStageData d;
  ReadRecord(&root, d, Where{file, -1, ""});
  return d;
}

void LoadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // Every *.json counts: one that is not a readable file fails naming it.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // A folder that cannot be listed and one without any .json file end in the same error.
  if (ec || files.empty()) throw DataError(dir, -1, "", "no expressions here");
  // Directory order is unspecified; sorting makes the same bad file the first to be reported on
  // each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    MakeExpressionStageData d;
    const json root = ReadJsonFile(f.string());
    ReadRecord(&root, d, Where{f.string(), -1, ""});
    // A file smile.json is stored as PREFIX followed by "smile". Loading it again replaces the
    // entry, while those who hold the old record keep it alive through their shared_ptr.
    All()[PREFIX + f.stem().string()] = std::make_shared<const MakeExpressionStageData>(d);
  }
}

std::shared_ptr<const MakeExpressionStageData> Find(const std::string& name) {
  auto it = All().find(name);
  return it == All().end() ? nullptr : it->second;
}

}  // namespace Expressions
}  // namespace mischief::makeexpression
