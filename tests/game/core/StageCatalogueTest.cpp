/*
 * Loads stage catalogues through LoadStageCatalogue and checks what comes out of good data and how
 * bad data is reported. The fixture ties small test records to real StageType values. A record's
 * Visit hands the reader its JSON field names, and Check, where a record has one, adds rules on
 * the values read. Kinds live in one shared registry, so they must be registered before a load and
 * cleared between tests. Good catalogues are read from disk and faulty ones from an in-memory file
 * map, where the file, entry, field and message of the CatalogueError are compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/KindKit.h"
#include "game/core/LevelLayouts.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"

namespace mischief {
namespace {

// Test kinds with records of every field shape the reader knows, registered through the kit as
// real kinds are. CarDriving stays unregistered.
struct TwoIndexes {
  int TargetIndex = 0;
  int PlayerIndex = 0;
  // The visitor is called once per field with the JSON name, the member to fill and whether it may
  // be left out. The name strings are the file format: renaming one makes existing data fail twice
  // over, as an unknown field and as a missing one. The calls are joined by comma operators, so
  // they run left to right in one statement.
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED),
        v("PlayerIndex", PlayerIndex, dataset::REQUIRED);
  }
};
struct OneIndex {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};
struct Colours {
  // These initialisers are what an entry without "colors" ends up with, since the field is
  // optional. The std::array also fixes the length: a list of three is refused with "exactly 2"
  // rather than cut short.
  std::array<eng::Color, 2> colors{eng::Color(0.0f, 1.0f, 1.0f, 1.0f),
                                   eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)};
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("colors", colors, dataset::OPTIONAL), v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};
struct Swap {
  int shuffleA = 0;
  int shuffleB = 0;
  float time = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("shuffleA", shuffleA, dataset::REQUIRED), v("shuffleB", shuffleB, dataset::REQUIRED),
        v("time", time, dataset::REQUIRED);
  }
  // Applies to a Swap inside a list too. The Where passed in already carries the path so far, so a
  // time of 0 in the first element is reported at dataSet.shuffleLists[0].time.
  void Check(const Where& w) const { CheckPositive(time, w.At("time")); }
};
struct Swaps {
  std::vector<Swap> shuffleLists;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("shuffleLists", shuffleLists, dataset::REQUIRED),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  // REQUIRED only demands that the field is present; an empty array would still satisfy it, so
  // emptiness needs its own rule.
  void Check(const Where& w) const { CheckNotEmpty(shuffleLists.size(), w.At("shuffleLists")); }
};
struct Script {
  AssetRef chatGraphData;
  template <class V>
  void Visit(V&& v) {
    // Optional, so an entry without it leaves the AssetRef unset, which a caller can tell apart
    // through IsSet. A required AssetRef behaves differently: Stage below refuses both a missing
    // and an empty "stage".
    v("chatGraphData", chatGraphData, dataset::OPTIONAL);
  }
};
enum class Hand { Rock, Paper, Scissor };
// A field type of a kind's own, found by argument-dependent lookup.
void Read(const json& j, Hand& out, const Where& w) {
  static const std::map<std::string, Hand> names = {
      {"Rock", Hand::Rock}, {"Paper", Hand::Paper}, {"Scissor", Hand::Scissor}};
  // The is_string test comes first because get<std::string> throws the JSON library's own
  // exception on a number or object. Sending those to end() gives them the same located error as
  // an unknown word such as "Lizard".
  auto it = j.is_string() ? names.find(j.get<std::string>()) : names.end();
  // Fail has to leave the function by throwing, because the next line dereferences the iterator.
  if (it == names.end()) w.Fail("expected \"Rock\", \"Paper\" or \"Scissor\"");
  out = it->second;
}
struct Hands {
  std::vector<Hand> rivalMoves;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("rivalMoves", rivalMoves, dataset::OPTIONAL),
        v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};
struct Pictures {
  std::vector<AssetRef> _EmojiList;
  std::vector<int> _Left;
  template <class V>
  void Visit(V&& v) {
    v("_EmojiList", _EmojiList, dataset::REQUIRED), v("_Left", _Left, dataset::REQUIRED);
  }
  void Check(const Where& w) const {
    // The values in _Left are positions in _EmojiList, so this rule spans two fields and can run
    // only once both are read. With two pictures and _Left of [0, 2], i = 0 passes and i = 1 fails
    // as "index 2 outside 0..1" at dataSet._Left[1].
    for (size_t i = 0; i < _Left.size(); ++i)
      CheckIndex(_Left[i], _EmojiList.size(), w.At("_Left").At(i));
  }
};
struct Stage {
  AssetRef stage;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("stage", stage, dataset::REQUIRED), v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};
// A kind with no data of its own. With no required field to miss, an entry such as {"type":
// "Printer"} loads without a "dataSet", whereas the same entry for Pipe fails on
// dataSet.TargetIndex.
struct Nothing {
  template <class V>
  void Visit(V&&) {}
};

// Empty manager and autoplay types that only fill the template parameters; loading a catalogue
// needs the kinds registered, not playable.
struct NoManager : eng::Component {};
struct NoBot : AutoplayStrategy {
  void Step(eng::World&, AutoplayFinger&) override {}
};
// Passes itself as the first base argument, as KindStageManager expects of a real stage manager.
// Each pair of kind and record therefore becomes a distinct class without one being written by
// hand.
template <StageType K, class DS>
struct TestStages : KindStageManager<TestStages<K, DS>, K, NoManager, DS> {};
template <StageType K, class DS>
void AddKind() {
  RegisterKind<TestStages<K, DS>, NoBot>(nullptr);
}

class StageCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before as well as after, because ShippedCatalogueTest registers the real kinds and
    // has no clean-up of its own. Those use the same StageType values as the test kinds below.
    KindRegistry::Clear();
    AddKind<StageType::ButtSlap, TwoIndexes>();
    AddKind<StageType::PaintChair, Colours>();
    AddKind<StageType::Shuffle, Swaps>();
    AddKind<StageType::ChatPrank, Script>();
    AddKind<StageType::BaseBallFist, Hands>();
    AddKind<StageType::EmojiPuzzle, Pictures>();
    AddKind<StageType::Pipe, OneIndex>();
    AddKind<StageType::Throw, Stage>();
    AddKind<StageType::Printer, Nothing>();
    // Layouts are registered by kind and short name, but a catalogue's "level" refers to this one
    // as "printer/wide". The error cases rely on it being Printer's only layout: the message for
    // "printer/narrow" lists just that one, and Pipe may not borrow it.
    LevelLayouts::Register(StageType::Printer, "wide", Nothing{});
  }
  void TearDown() override { KindRegistry::Clear(); }
};

TEST_F(StageCatalogueTest, LoadsEntriesDataSetsAndNamedFiles) {
  StageCatalogue c = LoadStageCatalogue(MISCHIEF_SOURCE_DIR "/tests/game/core/data/catalogue.json");
  // The checks below go by position in catalogue.json, so reordering that file breaks them. ASSERT
  // rather than EXPECT stops the test here if entries are absent, before indexing past the end of
  // the vector.
  ASSERT_EQ(c.stages.size(), 9u);
  EXPECT_EQ(c.stages[0].Type(), StageType::ButtSlap);
  EXPECT_EQ(c.stages[0].DataSet<TwoIndexes>().TargetIndex, 1);
  EXPECT_EQ(c.stages[0].DataSet<TwoIndexes>().PlayerIndex, 2);
  // Left out, the colours keep the two built-in ones.
  EXPECT_EQ(c.stages[1].DataSet<Colours>().colors[1],
            eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(c.stages[2].DataSet<Colours>().colors[1], eng::Color(0, 0, 1, 0.5f));
  ASSERT_EQ(c.stages[3].DataSet<Swaps>().shuffleLists.size(), 2u);
  EXPECT_EQ(c.stages[3].DataSet<Swaps>().shuffleLists[1].shuffleA, 1);
  EXPECT_FLOAT_EQ(c.stages[3].DataSet<Swaps>().shuffleLists[0].time, 0.4f);
  EXPECT_FALSE(c.stages[4].DataSet<Script>().chatGraphData.IsSet());  // template's own stays
  EXPECT_EQ(c.stages[5].DataSet<Script>().chatGraphData.path, "chat/chat_02.json");
  EXPECT_EQ(c.stages[6].DataSet<Hands>().rivalMoves,
            (std::vector<Hand>{Hand::Rock, Hand::Scissor, Hand::Paper}));
  EXPECT_EQ(c.stages[7].DataSet<Pictures>()._Left, (std::vector<int>{0, 1}));
  EXPECT_EQ(c.stages[8].level.path, "printer/wide");
  // OneIndex has a TargetIndex just as the stored TwoIndexes does, yet the read is refused: the
  // record type must be the one the kind was registered with, not merely one with matching fields.
  EXPECT_THROW(c.stages[0].DataSet<OneIndex>(), std::logic_error);  // read as another kind's
  ASSERT_EQ(c.missionTexts.size(), 2u);
  EXPECT_EQ(c.missionTexts[1]._Type, StageType::ChatPrank);
  EXPECT_EQ(c.missionTexts[1]._Text, "Prank your friend!");
  ASSERT_TRUE(c.debugStage);
  EXPECT_EQ(c.debugStage->Type(), StageType::Printer);
}

// A plain TEST instead of the fixture, since the shipped entries have to be read with the real
// records and not with the test ones.
TEST(ShippedCatalogueTest, Loads) {
  RegisterAllKinds();
  // Every shipped entry passes the checks; each mini-game's own tests check its entries' data.
  StageCatalogue c = LoadStageCatalogue(MISCHIEF_SOURCE_DIR "/assets/catalogue.json");
  EXPECT_FALSE(c.stages.empty());
}

TEST_F(StageCatalogueTest, ErrorsNameTheFileTheEntryAndTheField) {
  // The folder matters: names inside the catalogue are resolved against it, so "stages.json" is
  // looked up, and reported, as "cat/stages.json".
  const std::string CAT = "cat/catalogue.json";
  // Puts the given entries inside {"stages": [ ... ]}, leaving a case to spell out only the entry
  // it is about.
  auto stagesInline = [](const std::string& entries) { return R"({"stages": [)" + entries + "]}"; };
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    // The file expected to be blamed, which is the named one rather than CAT when the fault lies
    // inside it.
    std::string file;
    // Zero-based position within the stages or mission list, or -1 when the fault belongs to no
    // list entry, as with a syntax error or the debug stage.
    int entry;
    // Dotted path from the entry, or from the top of the file when entry is -1. Empty when the
    // fault concerns the file as a whole.
    std::string field;
    std::string problemHas;
  };
  // Faults that stop the parse come with entry -1 and no field, since no entry has been read yet;
  // later ones carry a full path. Several sit just past a limit: 2147483648 is one more than a
  // 32-bit int holds, and the 14 characters of an empty catalogue plus 4 << 20 = 4194304 spaces
  // come to 4194318 bytes, 14 over the size limit. Others show that nothing is converted: "1",
  // true and 0.5 are all refused as integers.
  const std::vector<Case> cases = {
      {"missing catalogue", {}, CAT, -1, "", "not found"},
      {"not JSON", {{CAT, R"({"stages": [)"}}, CAT, -1, "", "not valid JSON"},
      {"a number too large", {{CAT, R"({"stages": [8e6666]})"}}, CAT, -1, "", "number out of range"},
      {"not an object", {{CAT, "[]"}}, CAT, -1, "", "expected an object"},
      {"a number JSON cannot hold",
       {{CAT, stagesInline(R"({"type": "Pipe", "dataSet": {"TargetIndex": 1e400}})")}},
       CAT,
       -1,
       "",
       "a number out of range"},
      {"nested 100000 deep",
       {{CAT, stagesInline(std::string(100000, '[') + std::string(100000, ']'))}},
       CAT,
       -1,
       "",
       "nested deeper than 64 levels"},
      {"larger than its limit",
       {{CAT, stagesInline("") + std::string(size_t(4) << 20, ' ')}},
       CAT,
       -1,
       "",
       "larger than 4194304 bytes"},
      {"no stages", {{CAT, "{}"}}, CAT, -1, "stages", "missing"},
      {"unknown top field",
       {{CAT, R"({"stages": [], "stage": []})"}},
       CAT,
       -1,
       "stage",
       "unknown field"},
      {"unknown kind",
       {{CAT, stagesInline(R"({"type": "Grafiti"})")}},
       CAT,
       0,
       "type",
       "stage kind"},
      {"kind as a number", {{CAT, stagesInline(R"({"type": 0})")}}, CAT, 0, "type", "stage kind"},
      {"wrong field type",
       {{CAT, stagesInline(R"({"type": "Pipe", "dataSet": {"TargetIndex": 0}},
                              {"type": "Pipe", "dataSet": {"TargetIndex": "1"}})")}},
       CAT,
       1,
       "dataSet.TargetIndex",
       "32-bit integer"},
      {"int out of range",
       {{CAT, stagesInline(R"({"type": "Pipe", "dataSet": {"TargetIndex": 2147483648}})")}},
       CAT,
       0,
       "dataSet.TargetIndex",
       "32-bit integer"},
      {"missing field",
       {{CAT, stagesInline(R"({"type": "ButtSlap", "dataSet": {"TargetIndex": 1}})")}},
       CAT,
       0,
       "dataSet.PlayerIndex",
       "missing"},
      {"data set left out where fields are needed",
       {{CAT, stagesInline(R"({"type": "Pipe"})")}},
       CAT,
       0,
       "dataSet.TargetIndex",
       "missing"},
      {"misspelt field",
       {{CAT, stagesInline(R"({"type": "Pipe", "dataSet": {"TargetIndex": 0, "TargetIdx": 1}})")}},
       CAT,
       0,
       "dataSet.TargetIdx",
       "unknown field"},
      {"three colours",
       {{CAT, stagesInline(R"({"type": "PaintChair", "dataSet": {"TargetIndex": 0,
                              "colors": [[1,1,1,1],[1,1,1,1],[1,1,1,1]]}})")}},
       CAT,
       0,
       "dataSet.colors",
       "exactly 2"},
      {"bad shuffle time",
       {{CAT, stagesInline(R"({"type": "Shuffle", "dataSet": {"TargetIndex": 0, "shuffleLists": [
              {"shuffleA": 0, "shuffleB": 1, "time": 1}, {"shuffleA": 0, "shuffleB": 1, "time": "x"}]}})")}},
       CAT,
       0,
       "dataSet.shuffleLists[1].time",
       "number"},
      {"bad rival move",
       {{CAT,
         stagesInline(
             R"({"type": "BaseBallFist", "dataSet": {"TargetIndex": 0, "rivalMoves": ["Lizard"]}})")}},
       CAT,
       0,
       "dataSet.rivalMoves[0]",
       "Rock"},
      {"index outside its list",
       {{CAT, stagesInline(R"({"type": "EmojiPuzzle", "dataSet": {"_EmojiList": ["a", "b"],
                              "_Left": [0, 2]}})")}},
       CAT,
       0,
       "dataSet._Left[1]",
       "index 2 outside 0..1"},
      {"zero time in a nested record",
       {{CAT, stagesInline(R"({"type": "Shuffle", "dataSet": {"TargetIndex": 0, "shuffleLists": [
              {"shuffleA": 0, "shuffleB": 1, "time": 0}]}})")}},
       CAT,
       0,
       "dataSet.shuffleLists[0].time",
       "greater than 0"},
      {"empty list",
       {{CAT, stagesInline(
                  R"({"type": "Shuffle", "dataSet": {"TargetIndex": 0, "shuffleLists": []}})")}},
       CAT,
       0,
       "dataSet.shuffleLists",
       "must not be empty"},
      {"empty level",
       {{CAT, stagesInline(R"({"type": "Printer", "level": ""})")}},
       CAT,
       0,
       "level",
       "resource path"},
      {"level naming no layout of its kind",
       {{CAT, stagesInline(R"({"type": "Printer", "level": "printer/wide"},
                              {"type": "Pipe", "dataSet": {"TargetIndex": 0},
                               "level": "printer/wide"})")}},
       CAT,
       1,
       "level",
       "no layout \"printer/wide\" of kind Pipe"},
      {"level naming no layout",
       {{CAT, stagesInline(R"({"type": "Printer", "level": "printer/narrow"})")}},
       CAT,
       0,
       "level",
       "(it has printer/wide)"},
      {"empty required asset",
       {{CAT, stagesInline(R"({"type": "Throw", "dataSet": {"stage": "", "TargetIndex": 0}})")}},
       CAT,
       0,
       "dataSet.stage",
       "resource path"},
      {"named stages file missing",
       {{CAT, R"({"stages": "stages.json"})"}},
       "cat/stages.json",
       -1,
       "",
       "not found"},
      {"error inside a named file",
       {{CAT, R"({"stages": "more/stages.json"})"},
        {"cat/more/stages.json",
         R"([{"type": "Printer"}, {"type": "Pipe", "dataSet": {"TargetIndex": true}}])"}},
       "cat/more/stages.json",
       1,
       "dataSet.TargetIndex",
       "32-bit integer"},
      {"named file not a list",
       {{CAT, R"({"stages": "s.json"})"}, {"cat/s.json", "{}"}},
       "cat/s.json",
       -1,
       "",
       "array"},
      {"second mission line for a kind",
       {{CAT, R"({"stages": [], "missionTexts": [{"type": "Pipe", "text": "a"},
                  {"type": "Pipe", "text": "b"}]})"}},
       CAT,
       1,
       "type",
       "second mission line"},
      {"mission line without text",
       {{CAT, R"({"stages": [], "missionTexts": [{"type": "Pipe"}]})"}},
       CAT,
       0,
       "text",
       "missing"},
      {"bad debug stage",
       {{CAT,
         R"({"stages": [], "debugStage": {"type": "Pipe", "dataSet": {"TargetIndex": 0.5}}})"}},
       CAT,
       -1,
       "debugStage.dataSet.TargetIndex",
       "32-bit integer"},
      {"kind the game does not have",
       {{CAT, stagesInline(R"({"type": "CarDriving"})")}},
       CAT,
       0,
       "type",
       "no stage manager"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file map per case, so that a file named by one case cannot satisfy a lookup in the
    // next.
    eng::MemoryFileOps fs;
    fs.files = c.files;
    try {
      LoadStageCatalogue(CAT, fs);
      // Reached only when the load did not throw. It records a failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const CatalogueError& e) {
      EXPECT_EQ(e.file, c.file) << e.what();
      EXPECT_EQ(e.entry, c.entry) << e.what();
      EXPECT_EQ(e.field, c.field) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problemHas), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at position 0, so this is a "starts
      // with" test.
      EXPECT_EQ(std::string(e.what()).rfind(c.file, 0), 0u) << e.what();  // the file comes first
    }
  }
}

}  // namespace
}  // namespace mischief
