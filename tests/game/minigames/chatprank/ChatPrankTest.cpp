#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiSystem.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/chatprank/ChatPrankGameManager.h"
#include "game/minigames/chatprank/ChatScriptLoader.h"
#include "game/minigames/chatprank/ChatScripts.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
void RegisterChatPrank();
}

namespace mischief::chatprank {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Kim asks; "Sure" is followed by her answer and the win, "Never" by a loss, "Pay" (paid) wins.
constexpr const char* SCRIPT = R"({
  "characters": [{"name": "me", "isPlayer": true}, {"name": "kim", "displayName": "Kim"}],
  "nodes": [
    {"id": "q", "type": "chat", "from": "kim", "text": "Coming?",
     "links": {"answers 0": "sure", "answers 1": "never", "answers 2": "pay"}},
    {"id": "sure", "type": "chat", "from": "me", "text": "Sure", "links": {"output": "yay"}},
    {"id": "never", "type": "chat", "from": "me", "text": "Never", "links": {"output": "boo"}},
    {"id": "pay", "type": "chat", "from": "me", "text": "Pay", "isRewarded": true,
     "links": {"output": "win"}},
    {"id": "yay", "type": "chat", "from": "kim", "text": "Yay", "links": {"output": "win"}},
    {"id": "boo", "type": "event", "trigger": ["lose"]},
    {"id": "win", "type": "win"}
  ]})";

class ChatPrankTest : public mischief::testing::MiniGameFixture {
 protected:
  ChatPrankTest() : MiniGameFixture(&RegisterChatPrank, "chat") {
    ChatScripts::Add("chat/test.json", LoadChatScript("test.json", SCRIPT));
  }
  void StartChat(const std::function<void(RemoteConfigDataStore&)>& configure = {}) {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::ChatPrank;
    entry.SetDataSet(ChatPrankDataSet{AssetRef{"chat/test.json"}});
    catalogue.stages.push_back(entry);
    Start(catalogue, configure);
    ASSERT_TRUE(RunUntil([&] { return Game().IsPlaying(); }, 1.0));
    RunFor(0.1);
  }
  ChatPrankGameManager& Game() { return *ChatPrankGameManager::GetInstance(); }
  ChatPrankGameUI& Ui() { return *Game().gameUI; }
  CPAnswerBtn* Button(const std::string& text) {
    for (auto& b : Ui().AnswerList)
      if (b && b->text && b->text->text == text && b->gameObject().activeInHierarchy())
        return b.Get();
    return nullptr;
  }
  void TapReply(const std::string& text) {
    CPAnswerBtn* b = Button(text);
    ASSERT_NE(b, nullptr) << text;
    world.System<eng::UiSystem>().UpdateLayout();
    finger.Tap(b->gameObject().GetComponent<eng::RectTransform>()->ScreenCenter());
    Frame();
    Frame();
  }
  int Rows(const std::string& prefix) {
    int n = 0;
    for (eng::Transform* c : Ui().chatRoot->transform().children())
      n += c->gameObject().activeSelf() && c->gameObject().name.rfind(prefix, 0) == 0;
    return n;
  }
};

// The player's reply: a time stamp at once, "Seen" 0.3 s later, the typing dots 0.5 s after
// that, and the other person's answer 1 s later: 1.8 s in all.
TEST_F(ChatPrankTest, AReplyIsSeenThenTypedThenAnswered) {
  StartChat();
  EXPECT_EQ(Ui().otherName->text, "Kim");
  EXPECT_EQ(Rows("OtherChat"), 1);
  EXPECT_EQ(Rows("Time"), 1);
  ASSERT_EQ(Ui().AnswerList.size(), 3u);
  EXPECT_TRUE(Ui().guild->activeSelf());  // the hint comes with the first replies
  TapReply("Sure");
  const double tapped = world.clock.Time();
  EXPECT_FALSE(Ui().guild->activeSelf());
  EXPECT_EQ(Rows("PlayerChat"), 1);
  EXPECT_TRUE(Ui().AnswerList.empty());
  EXPECT_EQ(Rows("Time"), 2);
  ASSERT_TRUE(RunUntil([&] { return Rows("Seen") == 1; }, 1.0));
  EXPECT_NEAR(world.clock.Time() - tapped, 0.3, 2 * FRAME);
  ASSERT_TRUE(RunUntil([&] { return Ui().typingTab->activeSelf(); }, 1.0));
  EXPECT_NEAR(world.clock.Time() - tapped, 0.3 + 0.5, 2 * FRAME);
  ASSERT_TRUE(RunUntil([&] { return Rows("OtherChat") == 2; }, 2.0));
  EXPECT_NEAR(world.clock.Time() - tapped, 1.8, 2 * FRAME);
  EXPECT_FALSE(Ui().typingTab->activeSelf());
  // "Yay" has no replies: the win follows at once, and the clear 0.5 s later, without confetti.
  EXPECT_EQ(Game().gameState(), GameState::Win);
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([&] { return TimeOf("clear_shown") > 0; }, 2.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 0.5, 2 * FRAME);
}

TEST_F(ChatPrankTest, ALosingReplyShowsTheFailurePanel) {
  StartChat();
  TapReply("Never");
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  ASSERT_TRUE(RunUntil([&] { return TimeOf("fail_shown") > 0; }, 2.0));
  EXPECT_EQ(Count("clear_shown"), 0);
}

// A paid reply shows its mark and waits for its reward (the advertisement covers the game, and
// nothing moves on under it); with rewards off in the configuration every reply is free and
// unmarked.
TEST_F(ChatPrankTest, APaidReplyWaitsForItsReward) {
  StartChat();
  CPAnswerBtn* pay = Button("Pay");
  ASSERT_NE(pay, nullptr);
  EXPECT_TRUE(pay->adMark->activeSelf());
  EXPECT_FALSE(pay->_adTapped);
  EXPECT_FALSE(Button("Sure")->adMark->activeSelf());
  TapReply("Pay");
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_NE(Button("Pay"), nullptr);
}

TEST_F(ChatPrankTest, WithRewardsOffEveryReplyIsFree) {
  StartChat([](RemoteConfigDataStore& c) { c.MinigameReward.Value = false; });
  CPAnswerBtn* pay = Button("Pay");
  ASSERT_NE(pay, nullptr);
  EXPECT_FALSE(pay->adMark->activeSelf());
  EXPECT_TRUE(pay->_adTapped);
  TapReply("Pay");
  EXPECT_EQ(Game().gameState(), GameState::Win);
}

TEST(ChatPrankCatalogue, AnEntryMustNameALoadedScript) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  for (const StageData& s : c.stages) n += s.Type() == StageType::ChatPrank;
  EXPECT_EQ(n, 6);
  ChatPrankDataSet bad{AssetRef{"chat/none.json"}};
  EXPECT_THROW(bad.Check(Where{"c.json", 2, "dataSet"}), DataError);
}

}  // namespace
}  // namespace mischief::chatprank
