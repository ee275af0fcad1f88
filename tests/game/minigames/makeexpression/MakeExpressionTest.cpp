/*
 * Tests the expression stage at three levels: reading its JSON, the arithmetic of a single slider,
 * and whole rounds in a running game. A slider's value decides both whether it counts as right and
 * how strongly the face's upper or lower shapes are applied. In a round the values are set through
 * the slider bars, but the result is judged when the finger lifts, so the tests follow each change
 * with a press and release.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/makeexpression/MakeExpressionGameManager.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
void RegisterMakeExpression();
}

namespace mischief::makeexpression {
namespace {

// Timing checks allow a few frames of this length, because events land on frame boundaries.
constexpr double FRAME = 1.0 / 60.0;

TEST(MakeExpressionData, ExpressionsThatCannotBePlayedAreRefused) {
  struct Case {
    const char* json;
    const char* field;  // empty: accepted
  };
  // Cases differ from the accepted first one in the named field. A default of 0.95 with a right
  // value of 1 is refused because it lies within the 0.1 tolerance, so the slider would be right
  // before anyone touched it. A region may appear once, and the second use is the one reported.
  const std::vector<Case> cases = {
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.5, "rightValue": 1}]})",
       ""},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": []})", "expressionData"},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "nose"}]})",
       "expressionData[0].region"},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.95, "rightValue": 1}]})",
       "expressionData[0].defaultValue"},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.5, "rightValue": 1.5}]})",
       "expressionData[0].rightValue"},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.5}, {"region": "mouth", "defaultValue": 0.5}]})",
       "expressionData[1].region"},
      {R"({"emojiIcon": "Grin", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.5}]})",
       "emojiIcon"},
      {R"({"emojiIcon": "Laugh", "emojiText": "Ha", "expressionData": [{"region": "mouth", "defaultValue": 0.5}], "additionExpressionData": [{"shapeKey": "Wiggle"}]})",
       "additionExpressionData[0].shapeKey"},
  };
  // This must run before reading, since an emojiIcon is checked against the registered pictures;
  // without it even the good case could be refused.
  RegisterAllKinds();  // the emoji pictures
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // An empty field marks the case that must load, and continue keeps it away from the code
    // expecting an error.
    if (!*c.field) {
      EXPECT_NO_THROW(Expressions::Read("e.json", c.json));
      continue;
    }
    try {
      Expressions::Read("e.json", c.json);
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
  const StageCatalogue cat =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  // The comparison yields 0 or 1, so the sum counts the catalogue's stages of this type.
  for (const StageData& s : cat.stages) n += s.Type() == StageType::MakeExpression;
  EXPECT_EQ(n, 6);
}

// Right within 0.1 of the value to reach, compared in single precision; the halves of the
// travel drive the upper and lower shapes.
TEST(ExpressionSliderValues, RightnessAndShapeWeights) {
  eng::World world;
  auto& go = eng::GameObject::Create("slider");
  auto& s = go.AddComponent<ExpressionSlider>();
  s.SetUpValue(0.5f, 1.0f);
  // 0.9 sits on the edge: in single precision 1 - 0.9 is about 0.10000002, just over 0.1, so it is
  // wrong, while 0.91 is about 0.09 away and right.
  for (auto [val, right] :
       std::vector<std::pair<float, bool>>{{0.91f, true}, {0.9f, false}, {1.0f, true}}) {
    s.currentVal = val;
    EXPECT_EQ(s.IsRight(), right) << val;
  }
  auto face = std::make_shared<eng::Mesh>();
  face->positions = {eng::Vec3(0)};
  // The shapes move nothing, as the test reads weights and not vertices. Their order matters: Up
  // is index 0 and Down is index 1, matching the keys set below.
  face->blendShapes = {{"Up", {eng::Vec3(0)}, {}}, {"Down", {eng::Vec3(0)}, {}}};
  auto& r = eng::GameObject::Create("face").AddComponent<eng::MeshRenderer>();
  r.mesh = face;
  s.UpperKeys = {0};
  s.LowerKeys = {1};
  // The weight is the distance from 0.5 times 200, so 0.75 gives 0.25 * 200 = 50 on the upper
  // shape. The same renderer is reused, so going from 1 to 0 also proves that the upper weight
  // returns to 0.
  for (auto [val, up, down] : std::vector<std::tuple<float, float, float>>{
           {0.5f, 0.0f, 0.0f}, {1.0f, 100.0f, 0.0f}, {0.0f, 0.0f, 100.0f}, {0.75f, 50.0f, 0.0f}}) {
    s.currentVal = val;
    s.UpdateFacial(r);
    EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(0), up) << val;
    EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(1), down) << val;
  }
}

class MakeExpressionTest : public mischief::testing::MiniGameFixture {
 protected:
  MakeExpressionTest() : MiniGameFixture(&RegisterMakeExpression, "expression") {}
  // Builds a catalogue with this one stage; `face` is the index of the target that the stage
  // shows.
  void StartWith(const std::string& expression, int face) {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::MakeExpression;
    entry.SetDataSet(MakeExpressionDataSet{AssetRef{expression}, face});
    catalogue.stages.push_back(entry);
    Start(catalogue);
  }
  MakeExpressionGameManager& Game() { return *MakeExpressionGameManager::GetInstance(); }
  // Press and lift get a frame each, so the game sees them as separate events. Slider values are
  // set directly elsewhere, and this supplies the release that triggers the judging.
  void Release() {
    finger.Down({20.0f, 900.0f});
    Frame();
    finger.Up({20.0f, 900.0f});
    Frame();
  }
};

// Play starts after 1 s with the sliders on the chosen face; setting every slider right wins
// only at the release, with the clear report 1 s after the confetti; the face keeps its shapes.
TEST_F(MakeExpressionTest, EverySliderRightWinsAtTheRelease) {
  StartWith("makeexpression/face02_sad", 1);
  EXPECT_FALSE(Game().allTarget[0]->gameObject().activeSelf());
  EXPECT_TRUE(Game().allTarget[1]->gameObject().activeSelf());
  ASSERT_TRUE(RunUntil([&] { return Game().IsPlaying(); }, 2.0));
  EXPECT_NEAR(Since(), 1.0, 2 * FRAME);
  Frame();
  auto& sliders = Game().target->sliders;
  ASSERT_EQ(sliders.size(), 2u);
  // The values go in through the bars, as a player's would, rather than straight into currentVal.
  for (auto& s : sliders) s->sliderBar->SetVal(s->rightVal);
  RunFor(0.3);
  EXPECT_EQ(Game().gameState(), GameState::Playing);  // in range, but the finger never lifted
  Release();
  // The win is already visible after the frame that handled the lift, with no further waiting.
  EXPECT_EQ(Game().gameState(), GameState::Win);
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return TimeOf("clear_shown") > 0; }, 2.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 1.0, 3 * FRAME);
  // "brows" at 0.2: its lower shapes at 60.
  const int browDown = Game().target->faceMesh->mesh->BlendShapeIndex("BrowRDown");
  // The weight is (0.5 - 0.2) * 200 = 60. It is read after the clear report, which shows that
  // winning does not reset the face.
  EXPECT_NEAR(Game().target->faceMesh->GetBlendShapeWeight(browDown), 60.0f, 0.5f);
}

TEST_F(MakeExpressionTest, AWrongSliderKeepsTheStageGoing) {
  StartWith("makeexpression/face02_sad", 0);
  ASSERT_TRUE(RunUntil([&] { return Game().IsPlaying(); }, 2.0));
  Frame();
  // Slider 0 is made right and the other keeps its default, which the data rules place outside the
  // tolerance, so the release finds one slider wrong.
  Game().target->sliders[0]->sliderBar->SetVal(Game().target->sliders[0]->rightVal);
  Release();
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_EQ(Count("clear_shown"), 0);
}

}  // namespace
}  // namespace mischief::makeexpression
