/*
 * Loads puzzle layouts from JSON files in a temporary folder and looks them up by name, by type
 * and by stage. Small records defined here play the part of a real kind's: Visit names the fields
 * to read and Check rejects bad values, with errors thrown as DataError carrying file and field.
 * The registries are static, so the fixture clears them around a test. The last tests go through
 * RegisterKind, which loads the kind's folder itself, and follow a layout into the game that uses
 * it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/core/LevelLayouts.h"

namespace mischief {
namespace {

// A small layout record, as a puzzle kind would have: a grid and its pieces.
struct Piece {
  eng::Vec2 at{0.0f};
  int turns = 0;
  template <class V>
  void Visit(V&& v) {
    v("at", at, dataset::REQUIRED), v("turns", turns, dataset::OPTIONAL);
  }
  // A value outside 0 to 3 is reported under its own path, such as pieces[0].turns.
  void Check(const Where& w) const { CheckRange(turns, 0, 3, w.At("turns")); }
};
struct Board {
  int columns = 0;
  std::vector<Piece> pieces;
  template <class V>
  void Visit(V&& v) {
    v("columns", columns, dataset::REQUIRED), v("pieces", pieces, dataset::REQUIRED);
  }
  void Check(const Where& w) const { CheckNotEmpty(pieces.size(), w.At("pieces")); }
};
// Has no fields; serves as a layout of another type and as the data BoardGame's Init takes.
struct Other {
  template <class V>
  void Visit(V&&) {}
};

// Leaves out turns, which is optional and so stays 0. Its three columns tell it apart from the
// layouts with 5 and 7 that the tests load beside it.
const char* GOOD = R"({"columns": 3, "pieces": [{"at": [0, 1]}]})";

class LevelLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelLayouts::Clear();
    // mkdtemp overwrites the X's in place, so it needs a writable string; dir keeps a copy of the
    // result.
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "mischief-layouts-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    previousSink = eng::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // Restored first: the sink's lambda holds this fixture's address and must not outlive it.
    eng::SetLogSink(previousSink);
    LevelLayouts::Clear();
    KindRegistry::Clear();
    GameContent::SetAssetsDirectory("");
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before a
    // load reads it.
    std::ofstream(dir + "/" + name) << text;
  }

  std::string dir;
  std::vector<std::string> lines;
  eng::LogSink previousSink;
};

TEST_F(LevelLayoutsTest, AFolderLoadsInNameOrderAndEntriesFindTheirLayoutByName) {
  // Written before a.json, so the expected order comes from the names and not from the order of
  // writing.
  Write("pipe/b.json", R"({"columns": 5, "pieces": [{"at": [1, 1], "turns": 2}]})");
  Write("pipe/a.json", GOOD);
  Write("pipe/notes.txt", "not a layout");
  EXPECT_EQ(LevelLayouts::LoadFolder<Board>(StageType::Pipe, dir + "/pipe"),
            (std::vector<std::string>{"pipe/a", "pipe/b"}));
  EXPECT_TRUE(LevelLayouts::Exists(StageType::Pipe, "pipe/b"));
  EXPECT_FALSE(LevelLayouts::Exists(StageType::LineWay, "pipe/b"));  // another kind's
  ASSERT_NE(LevelLayouts::Find<Board>("pipe/b"), nullptr);
  EXPECT_EQ(LevelLayouts::Find<Board>("pipe/b")->pieces[0].turns, 2);
  EXPECT_EQ(LevelLayouts::Find<Other>("pipe/b"), nullptr);  // read as another record

  // A stage plays the layout its entry names; unset, the first; unknown, the first with a line.
  EXPECT_EQ(LevelLayouts::ForStage<Board>(StageType::Pipe, AssetRef{"pipe/b"})->columns, 5);
  EXPECT_EQ(LevelLayouts::ForStage<Board>(StageType::Pipe, {})->columns, 3);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(LevelLayouts::ForStage<Board>(StageType::Pipe, AssetRef{"pipe/zzz"})->columns, 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Pipe: no layout pipe/zzz; playing pipe/a");
  EXPECT_EQ(LevelLayouts::ForStage<Board>(StageType::LineWay, {}), nullptr);  // has none
}

TEST_F(LevelLayoutsTest, BadFilesAndFoldersAreNamedWithTheField) {
  struct Case {
    const char* what;
    std::string text;
    std::string field;
    std::string problemHas;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{", "", "not valid JSON"},
      {"missing field", R"({"pieces": [{"at": [0, 0]}]})", "columns", "missing"},
      {"unknown field", R"({"columns": 1, "pieces": [{"at": [0, 0]}], "rows": 2})", "rows",
       "unknown field"},
      {"nested type", R"({"columns": 1, "pieces": [{"at": [0, 0]}, {"at": [0]}]})", "pieces[1].at",
       "[x, y]"},
      {"nested range", R"({"columns": 1, "pieces": [{"at": [0, 0], "turns": 4}]})",
       "pieces[0].turns", "0..3"},
      {"layout check", R"({"columns": 1, "pieces": []})", "pieces", "must not be empty"},
  };
  for (const Case& c : cases) {
    // Empties registry and folder, so a row starts with one good file and one bad. As a.json loads
    // first, an error naming b.json shows that the blame falls on the right file.
    LevelLayouts::Clear();
    std::filesystem::remove_all(dir + "/pipe");
    Write("pipe/a.json", GOOD);
    Write("pipe/b.json", c.text);
    try {
      LevelLayouts::LoadFolder<Board>(StageType::Pipe, dir + "/pipe");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, dir + "/pipe/b.json") << c.what;
      EXPECT_EQ(e.field, c.field) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problemHas), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  std::filesystem::create_directories(dir + "/empty");
  // An empty folder counts as an error just like a missing one, and the folder itself is reported
  // as the file.
  for (const std::string& folder : {dir + "/empty", dir + "/absent"}) {
    try {
      LevelLayouts::LoadFolder<Board>(StageType::Pipe, folder);
      ADD_FAILURE() << folder << ": accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, folder);
    }
  }
}

// A record field naming a layout must name one of its type.
struct Stage {
  LayoutName<Board> board;
  template <class V>
  void Visit(V&& v) {
    v("board", board, dataset::REQUIRED);
  }
};

TEST_F(LevelLayoutsTest, ARecordFieldNamesALayoutOfItsType) {
  // Registered under the short name a but found as pipe/a: the kind's name goes in front.
  LevelLayouts::Register(StageType::Pipe, "a", ParseLayout<Board>(GOOD, "a.json"));
  LevelLayouts::Register(StageType::Printer, "other", Other{});
  Stage s;
  const json ok = json::parse(R"({"board": "pipe/a"})");
  // The path dataSet given here goes in front of the field, which is how errors come to read
  // dataSet.board.
  ReadRecord(&ok, s, Where{"cat.json", 2, "dataSet"});
  ASSERT_NE(s.board.Get(), nullptr);
  EXPECT_EQ(s.board.Get()->columns, 3);
  // The first name does not exist; the second does, but holds an Other, and is refused with the
  // same message.
  for (const char* bad : {R"({"board": "pipe/b"})", R"({"board": "printer/other"})"}) {
    const json j = json::parse(bad);
    try {
      ReadRecord(&j, s, Where{"cat.json", 2, "dataSet"});
      ADD_FAILURE() << bad << ": accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.entry, 2);
      EXPECT_EQ(e.field, "dataSet.board");
      EXPECT_NE(std::string(e.what()).find("no layout named"), std::string::npos);
    }
  }
}

// A kind with layouts, registered through the kit: its folder is loaded as it registers and
// its stages are made with the layout their entry names.
struct BoardGame : eng::Component {
  const Board* level = nullptr;
  int initialised = 0;
  void SetLevel(const Board& b) { level = &b; }
  // Counts just the calls that find a level already set, so a count of 1 later proves that
  // SetLevel ran before Init.
  void Init(const Other&) { initialised += level != nullptr; }
};
struct BoardStages : KindStageManager<BoardStages, StageType::Pipe, BoardGame, Other, Board> {};
struct NoBot : AutoplayStrategy {
  void Step(eng::World&, AutoplayFinger&) override {}
};
eng::GameObject& BuildBoardGame() {
  eng::GameObject& go = eng::GameObject::Create("BoardGame");
  go.AddComponent<BoardGame>();
  return go;
}

TEST_F(LevelLayoutsTest, AKindWithLayoutsLoadsThemAsItRegistersAndItsStagesGetTheirs) {
  // Set before RegisterKind, which looks for the pipe folder under this directory.
  GameContent::SetAssetsDirectory(dir);
  Write("pipe/easy.json", GOOD);
  Write("pipe/hard.json", R"({"columns": 7, "pieces": [{"at": [0, 0]}]})");
  RegisterKind<BoardStages, NoBot>(&BuildBoardGame);
  EXPECT_EQ(LevelLayouts::Names(StageType::Pipe),
            (std::vector<std::string>{"pipe/easy", "pipe/hard"}));

  eng::World world;
  eng::GameObject& parent = eng::GameObject::Create("Stages");
  KindRegistry::Find(StageType::Pipe)->addStageManager(parent);
  world.Frame();
  IKindStageManager* stages = StageKindRegistry::Find(StageType::Pipe);
  ASSERT_NE(stages, nullptr);
  StageData entry;
  entry._type = StageType::Pipe;
  entry.level = AssetRef{"pipe/hard"};
  eng::GameObject* root = stages->InitStage(entry);
  ASSERT_NE(root, nullptr);
  BoardGame* game = root->GetComponent<BoardGame>();
  ASSERT_NE(game->level, nullptr);
  EXPECT_EQ(game->level->columns, 7);
  EXPECT_EQ(game->initialised, 1);  // the layout is set before Init
  // Unset again, so the stage falls back to the first layout by name, pipe/easy with 3 columns.
  entry.level = {};
  EXPECT_EQ(stages->InitStage(entry)->GetComponent<BoardGame>()->level->columns, 3);
}

TEST_F(LevelLayoutsTest, AKindWithLayoutsDoesNotRegisterWithABadOne) {
  GameContent::SetAssetsDirectory(dir);
  // Lacks the required pieces; the error passes out of RegisterKind and the kind stays
  // unregistered.
  Write("pipe/easy.json", R"({"columns": 3})");
  try {
    RegisterKind<BoardStages, NoBot>(&BuildBoardGame);
    ADD_FAILURE() << "registered";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, dir + "/pipe/easy.json");
    EXPECT_EQ(e.field, "pieces");
  }
  EXPECT_FALSE(KindRegistry::Exists(StageType::Pipe));
}

}  // namespace
}  // namespace mischief
