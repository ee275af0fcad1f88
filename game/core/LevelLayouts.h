#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/store/FileOps.h"
#include "game/core/DataSetReader.h"
#include "game/core/StageData.h"

// Level layouts: the variants of a kind that differ only in numbers (rooms, boards, pipe sets),
// kept as JSON files under assets/<kind folder>/ and read into the kind's layout record (a
// record with Visit, like a data set; its Check(where) may reject a layout the kind cannot play,
// a solver's verdict included). Every file of a kind is read and checked when the kind registers,
// so a bad one stops the start with its file and field named. Each is registered by name,
// "<kind folder>/<file name without .json>" ("exitfromroom/room01"), which a catalogue entry's
// "level" or a record field of type LayoutName<Layout> names.
//
// A kind with layouts passes its record to KindStageManager as the fifth argument; the kit then
// loads assets/<kind folder>/ as the kind registers and its stage manager reads the entry's
// layout through Level().
namespace mischief {

// The folder under assets/ and the prefix of the layout names of a kind: its name in lower case
// ("ExitFromRoom" -> "exitfromroom"), as its source folder.
std::string KindFolder(StageType kind);

// Reads a layout from JSON text; throws DataError naming the file and the field.
template <class Layout>
Layout ParseLayout(const std::string& text, const std::string& file) {
  const json j = ParseJson(text, file);
  Layout layout;
  ReadRecord(&j, layout, Where{file, -1, ""});
  return layout;
}
template <class Layout>
Layout LoadLayout(const std::string& path, eng::FileOps& fs = eng::PosixFileOps::Shared()) {
  const json j = ReadJsonFile(path, fs);
  Layout layout;
  ReadRecord(&j, layout, Where{path, -1, ""});
  return layout;
}

namespace LevelLayouts {
// Registers `layout` of `kind` under "<kind folder>/<name>" (replacing one of that name) and
// returns the full name. The first one registered for a kind is its default.
std::string Add(StageType kind, const std::string& name, std::shared_ptr<const void> layout,
                const std::type_info& type);
template <class Layout>
std::string Register(StageType kind, const std::string& name, Layout layout) {
  return Add(kind, name, std::make_shared<const Layout>(std::move(layout)), typeid(Layout));
}

bool Exists(StageType kind, const std::string& fullName);
// The full names of a kind's layouts, in the order registered.
std::vector<std::string> Names(StageType kind);
// The layout of that full name when it is a `Layout`, else null.
const void* Find(const std::string& fullName, const std::type_info& type);
template <class Layout>
const Layout* Find(const std::string& fullName) {
  return static_cast<const Layout*>(Find(fullName, typeid(Layout)));
}
// The layout a stage of `kind` plays: the one `level` names, else the kind's default. A name
// with no layout (only an entry made in code can carry one: the catalogue rejects it) plays the
// default, with a log line. Null when the kind has no layouts.
const void* ForStage(StageType kind, const AssetRef& level, const std::type_info& type);
template <class Layout>
const Layout* ForStage(StageType kind, const AssetRef& level) {
  return static_cast<const Layout*>(ForStage(kind, level, typeid(Layout)));
}

// The *.json files of `dir`, in name order. Fails when the folder holds none.
std::vector<std::string> LayoutFiles(const std::string& dir);
// Reads, checks and registers every layout file of `dir` in name order (the first becomes the
// default); throws DataError on the first bad one. Returns the full names.
template <class Layout>
std::vector<std::string> LoadFolder(StageType kind, const std::string& dir,
                                    eng::FileOps& fs = eng::PosixFileOps::Shared()) {
  std::vector<std::string> names;
  for (const std::string& file : LayoutFiles(dir))
    names.push_back(Register(kind, file, LoadLayout<Layout>(dir + "/" + file + ".json", fs)));
  return names;
}
// The shipped layouts of `kind`: <assets>/<kind folder>/*.json.
std::string ShippedFolder(StageType kind);

void Clear();  // with the kinds (KindRegistry::Clear)
}  // namespace LevelLayouts

// A record field naming a layout of type `Layout`: the name must be registered when the record is
// read ("exitfromroom/room02").
template <class Layout>
struct LayoutName {
  std::string name;
  const Layout* Get() const { return LevelLayouts::Find<Layout>(name); }
  bool operator==(const LayoutName&) const = default;
};
template <class Layout>
void Read(const json& j, LayoutName<Layout>& out, const Where& w) {
  Read(j, out.name, w);
  if (!out.Get()) w.Fail("no layout named \"" + out.name + "\"");
}

}  // namespace mischief
