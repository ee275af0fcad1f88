/*
 * Turns the catalogue's JSON into checked stage entries, mission lines and an optional debug
 * stage. LoadStageCatalogue resolves each list, inline or in its own file, and passes the elements
 * to ReadEntry, which leaves the data set to the kind's registered reader. A Where travels along
 * with the file, entry index and field, so that a failure, which ends the load by throwing, can
 * say where it happened.
 */
#include "game/core/StageCatalogue.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/KindRegistry.h"
#include "game/core/LevelLayouts.h"

namespace mischief {
namespace {

StageType ReadType(const json& obj, const Where& w) {
  auto it = obj.find("type");
  if (it == obj.end()) w.At("type").Fail("missing");
  // A value that is not a string and a name that matches no kind both end up empty here and share
  // one message. The dereference below relies on Fail not returning.
  auto type = it->is_string() ? ParseStageType(it->get<std::string>()) : std::nullopt;
  if (!type) w.At("type").Fail("expected a stage kind name such as \"Graffiti\"");
  return *type;
}

StageData ReadEntry(const json& j, const Where& w) {
  Object(j, w);
  CheckKeys(j, {"type", "dataSet", "level"}, w);
  StageData data;
  data._type = ReadType(j, w);
  // Looked up before the other fields because the module supplies the data set's reader; it is
  // dereferenced further down.
  const KindModule* kind = KindRegistry::Find(data._type);
  if (!kind)
    w.At("type").Fail("the game has no stage manager for kind " +
                      std::string(StageTypeName(data._type)));
  if (j.contains("level")) {
    Read(j["level"], data.level, w.At("level"));
    if (!LevelLayouts::Exists(data._type, data.level.path)) {
      // Collects the kind's layouts for the message, so that a mistyped name is answered with, for
      // example, " (it has a, b)".
      std::string known;
      for (const std::string& n : LevelLayouts::Names(data._type))
        known += (known.empty() ? "" : ", ") + n;
      w.At("level").Fail("no layout \"" + data.level.path + "\" of kind " +
                         std::string(StageTypeName(data._type)) +
                         (known.empty() ? " (it has none)" : " (it has " + known + ")"));
    }
  }
  // A data set left out is passed on as null, so the kind's reader decides whether that is
  // acceptable.
  const json* set = j.contains("dataSet") ? &j["dataSet"] : nullptr;
  // The record is stored without its static type; the type passed beside it is what
  // StageData::DataSet checks on each read.
  if (kind->readDataSet)
    data.SetDataSet(kind->readDataSet(set, w.At("dataSet")), *kind->dataSetType);
  return data;
}

// A list given inline, or the name of a file that holds it. Returns the list and its file.
std::pair<json, std::string> ListOrFile(const json& value, const Where& w, const std::string& dir,
                                        eng::FileOps& fs) {
  // An inline list keeps the outer file's name, so errors in its entries point to the file they
  // are written in.
  if (value.is_array()) return {value, w.file};
  if (!value.is_string() || value.get<std::string>().empty())
    w.Fail("expected an array or the name of a file that holds one");
  // For "assets/catalogue.json" the folder is "assets", so "stages.json" becomes
  // "assets/stages.json". Normalising works on the text alone: "assets/../x.json" becomes
  // "x.json". An absolute name replaces the folder.
  std::string path = (std::filesystem::path(dir) / value.get<std::string>()).lexically_normal();
  json list = ReadJsonFile(path, fs);
  if (!list.is_array()) throw CatalogueError(path, -1, "", "expected an array");
  return {std::move(list), path};
}

}  // namespace

StageCatalogue LoadStageCatalogue(const std::string& path, eng::FileOps& fs) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  json root = ReadJsonFile(path, fs);
  const Where top{path, -1, ""};
  Object(root, top);
  CheckKeys(root, {"stages", "missionTexts", "debugStage"}, top);
  if (!root.contains("stages")) top.At("stages").Fail("missing");

  StageCatalogue out;
  auto [stages, stagesFile] = ListOrFile(root["stages"], top.At("stages"), dir, fs);
  // Entries are numbered from 0 within the file that holds the list.
  for (size_t i = 0; i < stages.size(); ++i)
    out.stages.push_back(ReadEntry(stages[i], Where{stagesFile, int(i), ""}));

  if (root.contains("missionTexts")) {
    auto [texts, textsFile] = ListOrFile(root["missionTexts"], top.At("missionTexts"), dir, fs);
    std::set<StageType> seen;
    for (size_t i = 0; i < texts.size(); ++i) {
      const Where w{textsFile, int(i), ""};
      Object(texts[i], w);
      CheckKeys(texts[i], {"type", "text"}, w);
      StageMissionText line;
      line._Type = ReadType(texts[i], w);
      // insert reports false when the kind is already in the set, which keeps the promise of at
      // most one mission line per kind.
      if (!seen.insert(line._Type).second)
        w.At("type").Fail("a second mission line for kind " +
                          std::string(StageTypeName(line._Type)));
      if (!texts[i].contains("text")) w.At("text").Fail("missing");
      Read(texts[i]["text"], line._Text, w.At("text"));
      out.missionTexts.push_back(std::move(line));
    }
  }
  if (root.contains("debugStage"))
    out.debugStage = ReadEntry(root["debugStage"], top.At("debugStage"));
  return out;
}

}  // namespace mischief
