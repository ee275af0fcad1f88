#include <gtest/gtest.h>

#include <string>

#include "game/core/StageCatalogue.h"

namespace mischief {
namespace {

TEST(StageCatalogueTest, LoadsEntriesDataSetsAndNamedFiles) {
  StageCatalogue c = LoadStageCatalogue(MISCHIEF_SOURCE_DIR "/tests/game/core/data/catalogue.json");
  ASSERT_EQ(c.stages.size(), 10u);
  EXPECT_EQ(c.stages[0].Type(), StageType::ButtSlap);
  EXPECT_EQ(c.stages[0].ButtSlapDataSet().TargetIndex, 1);
  EXPECT_EQ(c.stages[0].ButtSlapDataSet().PlayerIndex, 2);
  // Left out, the colours keep the two built-in ones.
  EXPECT_EQ(c.stages[1].PaintChairDataSet().colors[1],
            eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(c.stages[2].PaintChairDataSet().colors[1], eng::Color(0, 0, 1, 0.5f));
  ASSERT_EQ(c.stages[3].ShuffleDataSet().shuffleLists.size(), 2u);
  EXPECT_EQ(c.stages[3].ShuffleDataSet().shuffleLists[1].shuffleA, 1);
  EXPECT_FLOAT_EQ(c.stages[3].ShuffleDataSet().shuffleLists[0].time, 0.4f);
  EXPECT_FALSE(c.stages[4].ChatPrankDataSet().chatGraphData.IsSet());  // template's own stays
  EXPECT_EQ(c.stages[5].ChatPrankDataSet().chatGraphData.path, "chat/chat_02.json");
  EXPECT_EQ(c.stages[6].BaseBallFistDataSet().rivalMoves,
            (std::vector<dataset::BaseBallFistItemType>{dataset::BaseBallFistItemType::Rock,
                                                        dataset::BaseBallFistItemType::Scissor,
                                                        dataset::BaseBallFistItemType::Paper}));
  EXPECT_EQ(c.stages[7].EmojiPuzzlesDataSet()._Right, (std::vector<int>{1, 0}));
  EXPECT_TRUE(c.stages[8].HarassmentPrankDataSet().isShowPlayer);
  ASSERT_EQ(c.missionTexts.size(), 2u);
  EXPECT_EQ(c.missionTexts[1]._Type, StageType::ChatPrank);
  EXPECT_EQ(c.missionTexts[1]._Text, "Prank your friend!");
  ASSERT_TRUE(c.debugStage);
  EXPECT_EQ(c.debugStage->Type(), StageType::Printer);
}

TEST(StageCatalogueTest, ShippedCatalogueLoads) {
  // Every shipped entry passes the checks; each mini-game's own tests check its entries' data.
  StageCatalogue c = LoadStageCatalogue(MISCHIEF_SOURCE_DIR "/assets/catalogue.json");
  EXPECT_FALSE(c.stages.empty());
}

TEST(StageCatalogueTest, ErrorsNameTheFileTheEntryAndTheField) {
  const std::string CAT = "cat/catalogue.json";
  auto stagesInline = [](const std::string& entries) { return R"({"stages": [)" + entries + "]}"; };
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::string file;
    int entry;
    std::string field;
    std::string problemHas;
  };
  const std::vector<Case> cases = {
      {"missing catalogue", {}, CAT, -1, "", "not found"},
      {"not JSON", {{CAT, R"({"stages": [)"}}, CAT, -1, "", "not valid JSON"},
      {"not an object", {{CAT, "[]"}}, CAT, -1, "", "expected an object"},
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
      {"emoji index outside the pictures",
       {{CAT, stagesInline(R"({"type": "EmojiPuzzle", "dataSet": {"_EmojiList": ["a", "b"],
                              "_Left": [0, 2], "_Right": [1, 0]}})")}},
       CAT,
       0,
       "dataSet._Left[1]",
       "outside _EmojiList"},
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
    eng::MemoryFileOps fs;
    fs.files = c.files;
    try {
      LoadStageCatalogue(
          CAT, [](StageType t) { return t != StageType::CarDriving; }, fs);
      ADD_FAILURE() << "no error";
    } catch (const CatalogueError& e) {
      EXPECT_EQ(e.file, c.file) << e.what();
      EXPECT_EQ(e.entry, c.entry) << e.what();
      EXPECT_EQ(e.field, c.field) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problemHas), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.file, 0), 0u) << e.what();  // the file comes first
    }
  }
}

}  // namespace
}  // namespace mischief
