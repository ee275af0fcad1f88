/*
 * Checks the chat prank's script loader, its dialogue graph and the shipped conversations. The
 * loader tests break one small valid script in a single way per case and compare the file, field
 * and message of the DataError that comes back. The graph test builds its ChatScript objects in
 * memory, bypassing the loader, and drives them through Restart, Trigger and AnswerQuestion. The
 * last test loads the conversations from the assets directory and plays them with the solver, so a
 * change to those files can fail it without any code changing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataSetReader.h"
#include "game/minigames/chatprank/ChatScriptLoader.h"
#include "game/minigames/chatprank/ChatSolver.h"
#include "game/minigames/chatprank/DialogueGraph.h"

namespace mischief::chatprank {
namespace {

using nlohmann::json;

// A small sound conversation: a question with a winning and a losing reply.
json Base() {
  // Node order matters: the refusal cases name fields by index, so q is nodes[0], good nodes[1],
  // bad nodes[2], yay nodes[3] and boo nodes[4]. The text is parsed afresh on each call, which
  // lets a case alter its copy without touching the next one.
  return json::parse(R"({
    "characters": [{"name": "me", "isPlayer": true}, {"name": "kim", "displayName": "Kim"}],
    "nodes": [
      {"id": "q", "type": "chat", "from": "kim", "text": "Hi?",
       "links": {"answers 0": "good", "answers 1": "bad"}},
      {"id": "good", "type": "chat", "from": "me", "text": "Good", "links": {"output": "yay"}},
      {"id": "bad", "type": "chat", "from": "me", "text": "Bad", "links": {"output": "boo"}},
      {"id": "yay", "type": "chat", "from": "kim", "text": "Yay", "links": {"output": "win"}},
      {"id": "boo", "type": "event", "trigger": ["lose"]},
      {"id": "win", "type": "win"}
    ]})");
}

TEST(ChatScriptLoader, ASoundScriptLoadsWithItsStartAndPeople) {
  auto s = LoadChatScript("kim.json", Base().dump());
  // The script marks no start; q is the one node that no link leads to. start, player and other
  // are indices into the script's lists, hence the casts.
  EXPECT_EQ(s->nodes[static_cast<size_t>(s->start)].id, "q");
  EXPECT_EQ(s->characters[static_cast<size_t>(s->player)].name, "me");
  EXPECT_EQ(s->characters[static_cast<size_t>(s->other)].displayName, "Kim");
  // Base gives neither time, so these two values are the loader's defaults.
  EXPECT_FLOAT_EQ(s->seenTime, 0.5f);
  EXPECT_FLOAT_EQ(s->typingTime, 1.0f);
  ASSERT_TRUE(s->characters[0].avatar);
}

// Each shape a script must not have is refused naming the file, the node and the field.
TEST(ChatScriptLoader, ScriptsThatCannotPlayAreRefused) {
  // field must match the error's field exactly, while problemHas need only occur somewhere in the
  // message, so the wording around it is free to change.
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string field;
    std::string problemHas;
  };
  // Returns a reference into j, so an assignment through it edits the script itself. The changes
  // run outside the try block below, so the throw for a mistyped id fails the test and cannot pass
  // for a refusal.
  auto node = [](json& j, const char* id) -> json& {
    for (json& n : j["nodes"])
      if (n["id"] == id) return n;
    throw std::runtime_error(id);
  };
  const std::vector<Case> cases = {
      {"no start message",
       [&](json& j) {
         // A braced list of pairs that begin with a string becomes a JSON object, so the
         // assignment replaces all of yay's links. With yay leading back to q, every message has a
         // link into it and none is left to start from.
         node(j, "yay")["links"] = {{"output", "q"}};
       },
       "nodes", "no start message"},
      {"the other person's line as a reply",
       [&](json& j) { node(j, "q")["links"]["answers 1"] = "yay"; }, "nodes[0].links.answers 1",
       "a reply must be one of the player's lines"},
      {"the player's line straight after the other's",
       [&](json& j) {
         // Both answers go with the old links, leaving the player's line reachable only through
         // output.
         node(j, "q")["links"] = {{"output", "good"}};
       },
       "nodes[0].links.output", "link it as \"answers 0\""},
      {"two of the player's lines in a row",
       [&](json& j) {
         node(j, "good")["links"] = {{"output", "bad"}};
       },
       "nodes[1].links.output", "followed by the other person's"},
      {"a loop with no reply",
       [&](json& j) {
         // yay now follows itself, so no reply would ever stop the run. The error names the node,
         // not the link.
         node(j, "yay")["links"] = {{"output", "yay"}};
       },
       "nodes[3]", "in a loop with no reply"},
      {"a message that leads nowhere", [&](json& j) { node(j, "yay").erase("links"); },
       "nodes[3].links", "leads nowhere"},
      {"an event that neither loses nor goes on",
       [&](json& j) {
         // With "lose" gone and no links in Base, boo has neither an ending nor a next node.
         node(j, "boo")["trigger"] = {{{"set", "f"}}};
       },
       "nodes[4].links", "the event leads nowhere"},
      {"a gap in the answer ports",
       [&](json& j) {
         // Ports 0 and 2 are there and 1 is not; the absent port has no field to name, so the
         // error points at links as a whole.
         node(j, "q")["links"] = {{"answers 0", "good"}, {"answers 2", "bad"}};
       },
       "nodes[0].links", "without a gap"},
      {"a port a message does not have", [&](json& j) { node(j, "q")["links"]["pass"] = "good"; },
       "nodes[0].links.pass", "no such port"},
      {"a link to no node", [&](json& j) { node(j, "good")["links"]["output"] = "nope"; },
       "nodes[1].links.output", "no node with id nope"},
      {"a writer nobody is", [&](json& j) { node(j, "yay")["from"] = "zed"; }, "nodes[3].from",
       "no character named zed"},
      {"no player", [&](json& j) { j["characters"][0]["isPlayer"] = false; }, "characters",
       "isPlayer"},
      {"the win only behind a paid reply", [&](json& j) { node(j, "good")["isRewarded"] = true; },
       "nodes", "no way to the win without a paid reply"},
      {"an action of no kind we know", [&](json& j) { node(j, "boo")["trigger"] = {"explode"}; },
       "nodes[4].trigger[0]", "expected \"lose\""},
      {"a second node with one id", [&](json& j) { node(j, "bad")["id"] = "good"; }, "nodes[2].id",
       "a second node with id good"},
      {"a typing time of zero", [&](json& j) { j["typingTime"] = 0; }, "typingTime",
       "greater than 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json j = Base();
    c.change(j);
    try {
      LoadChatScript("kim.json", j.dump());
      // Without it, a script that loads would run no check and the case would pass. ADD_FAILURE,
      // unlike FAIL, lets the remaining cases run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "kim.json");
      EXPECT_EQ(e.field, c.field) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problemHas), std::string::npos) << e.what();
    }
  }
  // Well-formed JSON, but 5000 arrays deep: it has to be refused as a DataError and not exhaust
  // the stack. The text cut short below must likewise arrive as a DataError, not as the parser's
  // own exception.
  EXPECT_THROW(LoadChatScript("deep.json", std::string(5000, '[') + std::string(5000, ']')),
               DataError);
  EXPECT_THROW(LoadChatScript("cut.json", "{\"nodes\": ["), DataError);
}

// A conversation that runs on by itself for thousands of lines goes on in a loop, each line
// published once, and a button keeps the port it was found on.
TEST(DialogueGraph, LongRunsIterateAndButtonsKeepTheirPorts) {
  auto s = std::make_shared<ChatScript>();
  s->characters = {{"me", "", eng::Color(1), nullptr, true},
                   {"kim", "", eng::Color(1), nullptr, false}};
  s->player = 0;
  s->other = 1;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    DialogueNode c;
    c.id = std::to_string(i);
    c.character = 1;
    c.text = "line";
    // Line i leads to i + 1. The last one, 19999, leads to index 20000, where the win node is
    // pushed after the loop.
    c.output = i + 1 < n ? i + 1 : n;
    s->nodes.push_back(c);
  }
  DialogueNode win;
  win.kind = DialogueNode::Kind::Win;
  s->nodes.push_back(win);
  s->start = 0;
  DialogueGraph g(s);
  int published = 0, results = 0;
  // Answers from inside the event that published the line, so the graph is re-entered for each of
  // the 20000 lines before Trigger returns. Following them by recursion would nest that many
  // calls.
  g.OnNewChat.Subscribe([&](const DialogueNode*) {
    ++published;
    g.AnswerQuestion(0);  // as the game does for a line without replies
  });
  // Adds 1 for a win and 0 for a loss, so the total counts wins only.
  g.OnResult.Subscribe([&](bool won) { results += won; });
  g.Restart();
  g.Trigger(s->start);
  EXPECT_EQ(published, n);
  EXPECT_EQ(results, 1);

  // answers 0 leads to an event, answers 1 to the player's line: one button, on port 1.
  auto t = std::make_shared<ChatScript>(*s);
  // t is a copy, so the script that g still holds keeps its lines. The four nodes left are each
  // reset before use, or they would carry over text and links from the long run.
  t->nodes.resize(4);
  t->nodes[0] = DialogueNode{};
  t->nodes[0].character = 1;
  // The values are node indices and their position is the port: port 0 leads to node 1, port 1 to
  // node 2.
  t->nodes[0].answers = {1, 2};
  t->nodes[1] = DialogueNode{};
  t->nodes[1].kind = DialogueNode::Kind::Event;
  t->nodes[2] = DialogueNode{};
  t->nodes[2].character = 0;
  t->nodes[2].text = "me!";
  t->nodes[2].output = 3;
  t->nodes[3] = DialogueNode{};
  t->nodes[3].kind = DialogueNode::Kind::Win;
  DialogueGraph h(t);
  h.Restart();
  const auto buttons = h.GetAllAnswer(t->nodes[0]);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].text, "me!");
  // The button is first in the list yet must answer on port 1; answering by its place in the list,
  // 0, would pick the event.
  EXPECT_EQ(buttons[0].port, 1);
  EXPECT_EQ(h.AnswerQuestion(buttons[0].port), &t->nodes[2]);
  EXPECT_EQ(h.AnswerQuestion(7), &t->nodes[2]);  // past the replies: nothing
}

// Every shipped conversation: two or three decisions of two or three replies on the way, a win
// within six taps without paying, a reply somewhere that loses, and a paid reply only ever as a
// shortcut.
TEST(ShippedChatScripts, EachIsWinnableLosableAndFair) {
  const std::string dir = std::string(MISCHIEF_SOURCE_DIR) + "/assets/chat";
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(e.path().filename().string());
    ++files;
    auto s = LoadChatScriptFile(e.path().string());
    std::set<std::string> flags;
    // Plays from the start to the first choice. The solver begins at that node, so a conversation
    // that stops at none cannot be checked further.
    const ChatRun opening = RunUntilChoice(*s, s->start, flags);
    ASSERT_GE(opening.waitingAt, 0);
    const auto free = SolveChat(*s, opening.waitingAt, flags, false);
    ASSERT_TRUE(free);
    EXPECT_GE(free->ports.size(), 2u);
    // Each port is one reply tapped. A conversation the player opens costs one tap more: four
    // ports then count as 5 of the 6 allowed.
    EXPECT_LE(free->ports.size() + (s->nodes[static_cast<size_t>(s->start)].character == s->player),
              6u);
    // With paid replies allowed as well, the route may be shorter or equal, not longer.
    const auto any = SolveChat(*s, opening.waitingAt, flags, true);
    EXPECT_LE(any->ports.size(), free->ports.size());
    bool loses = false;
    for (size_t i = 0; i < s->nodes.size(); ++i) {
      const DialogueNode& n = s->nodes[i];
      if (n.answers.empty()) continue;
      EXPECT_GE(n.answers.size(), 2u) << n.id;
      EXPECT_LE(n.answers.size(), 3u) << n.id;
      // Each reply is followed on its own, with no flags set, up to the next choice; one that
      // loses anywhere in the conversation is enough.
      for (int a : n.answers) {
        std::set<std::string> f;
        loses = loses || RunUntilChoice(*s, a, f).lost;
      }
    }
    EXPECT_TRUE(loses);
  }
  // Also guards against an empty directory, where the loop would check nothing. Adding or removing
  // a conversation means changing the number.
  EXPECT_EQ(files, 6);
}

}  // namespace
}  // namespace mischief::chatprank
