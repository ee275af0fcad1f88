#include "game/core/StageCatalogue.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace mischief {
namespace {

using json = nlohmann::json;

std::string Describe(const std::string& file, int entry, const std::string& field,
                     const std::string& problem) {
  std::string s = file;
  if (entry >= 0) s += ": entry " + std::to_string(entry);
  if (!field.empty()) s += ": field " + field;
  return s + ": " + problem;
}

// Where the reader is, for the error message.
struct Where {
  std::string file;
  int entry = -1;
  std::string field;

  [[noreturn]] void Fail(const std::string& problem) const {
    throw CatalogueError(file, entry, field, problem);
  }
  Where At(const std::string& name) const {
    Where w = *this;
    w.field = field.empty() ? name : field + "." + name;
    return w;
  }
  Where At(size_t index) const {
    Where w = *this;
    w.field += "[" + std::to_string(index) + "]";
    return w;
  }
};

const json& Object(const json& j, const Where& w) {
  if (!j.is_object()) w.Fail("expected an object");
  return j;
}

void CheckKeys(const json& j, const std::set<std::string>& allowed, const Where& w) {
  for (auto& [key, value] : j.items())
    if (!allowed.count(key)) w.At(key).Fail("unknown field");
}

// Reading one field of a data set, by the field's C++ type.
void Read(const json& j, int& out, const Where& w) {
  bool ok = false;
  if (j.is_number_unsigned())
    ok = j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  else if (j.is_number_integer())
    ok = j.get<int64_t>() >= std::numeric_limits<int>::min() &&
         j.get<int64_t>() <= std::numeric_limits<int>::max();
  if (!ok) w.Fail("expected a 32-bit integer");
  out = j.get<int>();
}
void Read(const json& j, bool& out, const Where& w) {
  if (!j.is_boolean()) w.Fail("expected true or false");
  out = j.get<bool>();
}
void Read(const json& j, float& out, const Where& w) {
  if (!j.is_number()) w.Fail("expected a number");
  double d = j.get<double>();
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) w.Fail("number out of range");
  out = static_cast<float>(d);
}
void Read(const json& j, std::string& out, const Where& w) {
  if (!j.is_string()) w.Fail("expected a string");
  out = j.get<std::string>();
}
void Read(const json& j, AssetRef& out, const Where& w) {
  if (!j.is_string() || j.get<std::string>().empty()) w.Fail("expected a resource path");
  out.path = j.get<std::string>();
}
void Read(const json& j, dataset::ShuffleList& out, const Where& w) {
  Object(j, w);
  CheckKeys(j, {"shuffleA", "shuffleB", "time"}, w);
  for (const char* k : {"shuffleA", "shuffleB", "time"})
    if (!j.contains(k)) w.At(k).Fail("missing");
  Read(j["shuffleA"], out.shuffleA, w.At("shuffleA"));
  Read(j["shuffleB"], out.shuffleB, w.At("shuffleB"));
  Read(j["time"], out.time, w.At("time"));
}
void Read(const json& j, dataset::BaseBallFistItemType& out, const Where& w) {
  static const std::map<std::string, dataset::BaseBallFistItemType> names = {
      {"Rock", dataset::BaseBallFistItemType::Rock},
      {"Paper", dataset::BaseBallFistItemType::Paper},
      {"Scissor", dataset::BaseBallFistItemType::Scissor}};
  auto it = j.is_string() ? names.find(j.get<std::string>()) : names.end();
  if (it == names.end()) w.Fail("expected \"Rock\", \"Paper\" or \"Scissor\"");
  out = it->second;
}
void Read(const json& j, eng::Color& out, const Where& w) {
  if (!j.is_array() || j.size() != 4) w.Fail("expected a colour [r, g, b, a]");
  for (size_t i = 0; i < 4; ++i) Read(j[i], out[static_cast<int>(i)], w.At(i));
}
template <class T, size_t N>
void Read(const json& j, std::array<T, N>& out, const Where& w) {
  if (!j.is_array() || j.size() != N) w.Fail("expected exactly " + std::to_string(N) + " values");
  for (size_t i = 0; i < N; ++i) Read(j[i], out[i], w.At(i));
}
template <class T>
void Read(const json& j, std::vector<T>& out, const Where& w) {
  if (!j.is_array()) w.Fail("expected an array");
  out.assign(j.size(), T{});
  for (size_t i = 0; i < j.size(); ++i) Read(j[i], out[i], w.At(i));
}

template <class DataSet>
void ReadDataSet(const json* j, DataSet& out, const Where& w) {
  static const json EMPTY = json::object();
  const json& obj = j ? Object(*j, w) : EMPTY;
  std::set<std::string> known;
  out.Visit([&](const char* name, auto& field, bool optional) {
    known.insert(name);
    auto it = obj.find(name);
    if (it == obj.end()) {
      if (!optional) w.At(name).Fail("missing");
      return;
    }
    Read(*it, field, w.At(name));
  });
  CheckKeys(obj, known, w);
}

void CheckEmojiIndexes(const dataset::EmojiPuzzle& d, const Where& w) {
  for (auto* list : {&d._Left, &d._Right})
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i] < 0 || static_cast<size_t>((*list)[i]) >= d._EmojiList.size())
        w.At(list == &d._Left ? "_Left" : "_Right")
            .At(i)
            .Fail("index outside _EmojiList (" + std::to_string(d._EmojiList.size()) +
                  " pictures)");
}

StageType ReadType(const json& obj, const Where& w) {
  auto it = obj.find("type");
  if (it == obj.end()) w.At("type").Fail("missing");
  auto type = it->is_string() ? ParseStageType(it->get<std::string>()) : std::nullopt;
  if (!type) w.At("type").Fail("expected a stage kind name such as \"Graffiti\"");
  return *type;
}

StageData ReadEntry(const json& j, const Where& w,
                    const std::function<bool(StageType)>& kindExists) {
  Object(j, w);
  CheckKeys(j, {"type", "dataSet"}, w);
  StageData data;
  data._type = ReadType(j, w);
  if (kindExists && !kindExists(data._type))
    w.At("type").Fail("the game has no stage manager for kind " +
                      std::string(StageTypeName(data._type)));
  const json* set = j.contains("dataSet") ? &j["dataSet"] : nullptr;
  const Where ws = w.At("dataSet");
  switch (data._type) {
#define MISCHIEF_READ_KIND(kind, prop)  \
  case StageType::kind:                 \
    ReadDataSet(set, data._##prop, ws); \
    break;
    MISCHIEF_STAGE_KINDS(MISCHIEF_READ_KIND)
#undef MISCHIEF_READ_KIND
  }
  if (data._type == StageType::EmojiPuzzle) CheckEmojiIndexes(data._EmojiPuzzlesDataSet, ws);
  return data;
}

json ParseFile(const std::string& path, eng::FileOps& fs) {
  std::optional<std::string> text;
  try {
    text = fs.Read(path);
  } catch (const std::exception& e) {
    throw CatalogueError(path, -1, "", std::string("cannot be read: ") + e.what());
  }
  if (!text) throw CatalogueError(path, -1, "", "file not found");
  try {
    return json::parse(*text);
  } catch (const json::parse_error& e) {
    throw CatalogueError(path, -1, "", std::string("not valid JSON: ") + e.what());
  }
}

// A list given inline, or the name of a file that holds it. Returns the list and its file.
std::pair<json, std::string> ListOrFile(const json& value, const Where& w, const std::string& dir,
                                        eng::FileOps& fs) {
  if (value.is_array()) return {value, w.file};
  if (!value.is_string() || value.get<std::string>().empty())
    w.Fail("expected an array or the name of a file that holds one");
  std::string path = (std::filesystem::path(dir) / value.get<std::string>()).lexically_normal();
  json list = ParseFile(path, fs);
  if (!list.is_array()) throw CatalogueError(path, -1, "", "expected an array");
  return {std::move(list), path};
}

}  // namespace

CatalogueError::CatalogueError(std::string f, int e, std::string fld, const std::string& problem)
    : std::runtime_error(Describe(f, e, fld, problem)),
      file(std::move(f)),
      entry(e),
      field(std::move(fld)) {}

StageCatalogue LoadStageCatalogue(const std::string& path,
                                  const std::function<bool(StageType)>& kindExists,
                                  eng::FileOps& fs) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  json root = ParseFile(path, fs);
  const Where top{path, -1, ""};
  Object(root, top);
  CheckKeys(root, {"stages", "missionTexts", "debugStage"}, top);
  if (!root.contains("stages")) top.At("stages").Fail("missing");

  StageCatalogue out;
  auto [stages, stagesFile] = ListOrFile(root["stages"], top.At("stages"), dir, fs);
  for (size_t i = 0; i < stages.size(); ++i)
    out.stages.push_back(ReadEntry(stages[i], Where{stagesFile, int(i), ""}, kindExists));

  if (root.contains("missionTexts")) {
    auto [texts, textsFile] = ListOrFile(root["missionTexts"], top.At("missionTexts"), dir, fs);
    std::set<StageType> seen;
    for (size_t i = 0; i < texts.size(); ++i) {
      const Where w{textsFile, int(i), ""};
      Object(texts[i], w);
      CheckKeys(texts[i], {"type", "text"}, w);
      StageMissionText line;
      line._Type = ReadType(texts[i], w);
      if (!seen.insert(line._Type).second)
        w.At("type").Fail("a second mission line for kind " +
                          std::string(StageTypeName(line._Type)));
      if (!texts[i].contains("text")) w.At("text").Fail("missing");
      Read(texts[i]["text"], line._Text, w.At("text"));
      out.missionTexts.push_back(std::move(line));
    }
  }
  if (root.contains("debugStage"))
    out.debugStage = ReadEntry(root["debugStage"], top.At("debugStage"), kindExists);
  return out;
}

}  // namespace mischief
