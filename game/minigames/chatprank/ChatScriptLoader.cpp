/*
 * Turns the JSON text of a conversation into a checked ChatScript, or throws. LoadChatScript works
 * in passes: characters come first, because ReadNode resolves a speaker to an index, then the
 * nodes and their ids, then ReadLinks turns port targets into node indices, which needs the full
 * set of ids. CheckFlow judges the finished graph, and only after it do RunUntilChoice and
 * SolveChat play the script, since they index nodes without range checks. A Where travels along
 * with the reading, so an error can name the field it came from.
 */
#include "game/minigames/chatprank/ChatScriptLoader.h"

#include <map>

#include "game/core/DataSetReader.h"
#include "game/minigames/chatprank/ChatAvatars.h"
#include "game/minigames/chatprank/ChatSolver.h"

namespace mischief::chatprank {
namespace {

// The trailing space belongs to the prefix: "answers 12" leaves "12" after its 8 characters, while
// "answers12" does not match and is no port at all.
const std::string ANSWER_PORT = "answers ";

// Refuses an empty string unless nonEmpty is false, so names, ids, texts and flags read through
// here hold at least one character. A displayName is read directly instead and may be empty.
std::string ReadString(const json& obj, const char* name, const Where& w, bool nonEmpty = true) {
  std::string s;
  Read(Required(obj, name, w), s, w.At(name));
  if (nonEmpty && s.empty()) w.At(name).Fail("must not be empty");
  return s;
}

void ReadCharacters(const json& root, const Where& top, ChatScript& out) {
  const json& list = Required(root, "characters", top);
  if (!list.is_array() || list.empty()) top.At("characters").Fail("expected a non-empty array");
  for (size_t i = 0; i < list.size(); ++i) {
    const Where w = top.At("characters").At(i);
    const json& c = Object(list[i], w);
    CheckKeys(c, {"name", "displayName", "isPlayer", "color", "avatar"}, w);
    CharacterInfo info;
    info.name = ReadString(c, "name", w);
    // Names must be unique because ReadNode finds a message's speaker by name. The search covers
    // just the characters read so far.
    for (const CharacterInfo& other : out.characters)
      if (other.name == info.name) w.At("name").Fail("a second character named " + info.name);
    if (c.contains("displayName")) Read(c["displayName"], info.displayName, w.At("displayName"));
    if (c.contains("isPlayer")) Read(c["isPlayer"], info.isPlayer, w.At("isPlayer"));
    if (c.contains("color")) Read(c["color"], info.color, w.At("color"));
    AvatarLook look;
    // Set before the avatar is read, so a character without an "avatar" is still drawn on its own
    // colour.
    look.background = info.color;
    if (c.contains("avatar")) ReadAvatar(c["avatar"], look, w.At("avatar"));
    info.avatar = DrawAvatar(look);
    out.characters.push_back(std::move(info));
  }
  // The first of each sort is taken: with mia (not the player), you (the player) and tom (not the
  // player), other becomes 0 and player 1. Tom may still speak in nodes. The tests rely on both
  // indices starting below 0.
  for (size_t i = 0; i < out.characters.size(); ++i) {
    if (out.characters[i].isPlayer && out.player < 0) out.player = static_cast<int>(i);
    if (!out.characters[i].isPlayer && out.other < 0) out.other = static_cast<int>(i);
  }
  if (out.player < 0) top.At("characters").Fail("no character with \"isPlayer\": true");
  if (out.other < 0) top.At("characters").Fail("no other person to chat with");
}

EventAction ReadAction(const json& j, const Where& w) {
  if (j.is_string()) {
    if (j.get<std::string>() != "lose")
      w.Fail("expected \"lose\", {\"set\": flag} or {\"clear\": flag}");
    return {EventAction::Kind::Lose, ""};
  }
  Object(j, w);
  // The size test refuses an object holding both keys or a stray one. Setting one flag and
  // clearing another takes two trigger entries, which run in their order.
  if (j.size() == 1 && j.contains("set"))
    return {EventAction::Kind::SetFlag, ReadString(j, "set", w)};
  if (j.size() == 1 && j.contains("clear"))
    return {EventAction::Kind::ClearFlag, ReadString(j, "clear", w)};
  // Relies on Fail throwing, as there is no value to return after it.
  w.Fail("expected \"lose\", {\"set\": flag} or {\"clear\": flag}");
}

// The node's fields by its type; links are read once every id is known.
DialogueNode ReadNode(const json& j, const Where& w, const ChatScript& script) {
  Object(j, w);
  DialogueNode n;
  n.id = ReadString(j, "id", w);
  const std::string type = ReadString(j, "type", w);
  // The type decides which keys CheckKeys is given, so a "text" on a branch or "links" on a win is
  // an error.
  if (type == "chat") {
    n.kind = DialogueNode::Kind::Chat;
    CheckKeys(j, {"id", "type", "from", "text", "buttonColor", "isRewarded", "links"}, w);
    const std::string from = ReadString(j, "from", w);
    for (size_t c = 0; c < script.characters.size(); ++c)
      if (script.characters[c].name == from) n.character = static_cast<int>(c);
    // IsPlayerLine later uses character as an index without a check, so no message may leave here
    // unresolved.
    if (n.character < 0) w.At("from").Fail("no character named " + from);
    n.text = ReadString(j, "text", w);
    if (j.contains("buttonColor")) Read(j["buttonColor"], n.buttonColor, w.At("buttonColor"));
    if (j.contains("isRewarded")) Read(j["isRewarded"], n.isRewarded, w.At("isRewarded"));
  } else if (type == "branch") {
    n.kind = DialogueNode::Kind::Branch;
    CheckKeys(j, {"id", "type", "conditions", "links"}, w);
    const json& list = Required(j, "conditions", w);
    if (!list.is_array()) w.At("conditions").Fail("expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const Where wc = w.At("conditions").At(i);
      Object(list[i], wc);
      CheckKeys(list[i], {"flag", "isSet"}, wc);
      // isSet defaults to true: {"flag": "gift"} asks for the flag to be set, and adding "isSet":
      // false asks for it to be absent. A branch with an empty list is accepted and takes "pass".
      Condition c{ReadString(list[i], "flag", wc), true};
      if (list[i].contains("isSet")) Read(list[i]["isSet"], c.isSet, wc.At("isSet"));
      n.conditions.push_back(c);
    }
  } else if (type == "event") {
    n.kind = DialogueNode::Kind::Event;
    CheckKeys(j, {"id", "type", "trigger", "links"}, w);
    const json& list = Required(j, "trigger", w);
    if (!list.is_array() || list.empty()) w.At("trigger").Fail("expected a non-empty array");
    for (size_t i = 0; i < list.size(); ++i)
      n.trigger.push_back(ReadAction(list[i], w.At("trigger").At(i)));
  } else if (type == "win") {
    n.kind = DialogueNode::Kind::Win;
    CheckKeys(j, {"id", "type"}, w);
  } else {
    w.At("type").Fail("expected \"chat\", \"branch\", \"event\" or \"win\"");
  }
  return n;
}

// Needs the ids of all nodes, and writes the target indices into n. A port that is not linked
// keeps its negative index; whether that is allowed depends on the kind and is decided in
// CheckFlow.
void ReadLinks(const json& j, const Where& w, const std::map<std::string, int>& ids,
               DialogueNode& n) {
  if (!j.contains("links")) return;
  const Where wl = w.At("links");
  const json& links = Object(j["links"], wl);
  // Keyed by number because the links need not arrive in numeric order: sorted by name, "answers
  // 10" comes before "answers 2".
  std::map<int, int> answers;
  for (auto& [port, target] : links.items()) {
    std::string to;
    Read(target, to, wl.At(port));
    auto it = ids.find(to);
    if (it == ids.end()) wl.At(port).Fail("no node with id " + to);
    const int t = it->second;
    if (n.kind == DialogueNode::Kind::Chat && port == "output") {
      n.output = t;
    } else if (n.kind == DialogueNode::Kind::Chat && port.rfind(ANSWER_PORT, 0) == 0) {
      const std::string k = port.substr(ANSWER_PORT.size());
      // Two digits at most, so stoi cannot overflow and the ports end at 99. The digit test keeps
      // out signs and spaces, which stoi would accept.
      if (k.empty() || k.size() > 2 || k.find_first_not_of("0123456789") != std::string::npos)
        wl.At(port).Fail("expected a port \"answers 0\", \"answers 1\", ...");
      answers[std::stoi(k)] = t;
    } else if (n.kind == DialogueNode::Kind::Branch && (port == "pass" || port == "fail")) {
      (port == "pass" ? n.pass : n.fail) = t;
    } else if (n.kind == DialogueNode::Kind::Event && port == "output") {
      n.output = t;
    } else {
      wl.At(port).Fail("no such port on a node of this type");
    }
  }
  // The bound is the count of ports, which exposes a gap: with ports 0 and 2 it is 2, k = 0 is
  // found, and k = 1 is missing and fails.
  for (int k = 0; k < static_cast<int>(answers.size()); ++k) {
    if (!answers.count(k)) wl.Fail("the answer ports must run from \"answers 0\" without a gap");
    n.answers.push_back(answers[k]);
  }
  // AnswerQuestion and RunUntilChoice look at output just when answers is empty, so an output
  // beside replies would never be followed.
  if (!n.answers.empty() && n.output >= 0)
    wl.At("output").Fail("a message with replies has no \"output\" port");
}

// IsChat is tested first because character is set on chat nodes alone. The index must be valid, so
// callers rule out a negative link beforehand.
bool IsPlayerLine(const ChatScript& s, int i) {
  const DialogueNode& n = s.nodes[static_cast<size_t>(i)];
  return n.IsChat() && s.characters[static_cast<size_t>(n.character)].isPlayer;
}

// Where each node may lead, so every play can go on and end.
void CheckFlow(const ChatScript& s, const std::string& file) {
  // Reply links are left out because the play stops there. A message whose reply leads back to it
  // is therefore no loop, while a branch whose "fail" leads to an event that outputs to the same
  // branch is one.
  std::vector<std::vector<int>> automatic(s.nodes.size());  // edges taken without a reply
  for (size_t i = 0; i < s.nodes.size(); ++i) {
    const DialogueNode& n = s.nodes[i];
    const Where w{file, -1, "nodes[" + std::to_string(i) + "]"};
    const std::string who = "node " + n.id + ": ";
    switch (n.kind) {
      case DialogueNode::Kind::Chat:
        if (IsPlayerLine(s, static_cast<int>(i))) {
          if (!n.answers.empty())
            w.At("links").Fail(who + "the player's line has no replies of its own");
          // Must come before the next test, where IsPlayerLine would index nodes with -1.
          if (n.output < 0) w.At("links").Fail(who + "the player's line leads nowhere");
          if (IsPlayerLine(s, n.output))
            w.At("links.output")
                .Fail(who + "the player's line must be followed by the other person's");
          automatic[i].push_back(n.output);
        } else {
          if (n.answers.empty() && n.output < 0)
            w.At("links").Fail(who + "the message leads nowhere");
          for (size_t k = 0; k < n.answers.size(); ++k)
            if (!IsPlayerLine(s, n.answers[k]))
              w.At("links.answers " + std::to_string(k))
                  .Fail(who + "a reply must be one of the player's lines");
          if (n.output >= 0) {
            if (IsPlayerLine(s, n.output))
              w.At("links.output")
                  .Fail(who + "a line of the player's is a reply: link it as \"answers 0\"");
            automatic[i].push_back(n.output);
          }
        }
        break;
      case DialogueNode::Kind::Branch:
        if (n.pass < 0 || n.fail < 0)
          w.At("links").Fail(who + "a branch needs \"pass\" and \"fail\"");
        // Both exits count, as flags are not evaluated here: a loop that some flag would break
        // during play is refused too.
        automatic[i] = {n.pass, n.fail};
        break;
      case DialogueNode::Kind::Event: {
        bool loses = false;
        for (const EventAction& a : n.trigger) loses = loses || a.kind == EventAction::Kind::Lose;
        if (!loses && n.output < 0) w.At("links").Fail(who + "the event leads nowhere");
        if (n.output >= 0) automatic[i].push_back(n.output);
        break;
      }
      case DialogueNode::Kind::Win:
        break;
    }
  }
  // A loop of nodes that move on by themselves would run for ever.
  std::vector<int> state(s.nodes.size(), 0);  // 0 new, 1 on the path, 2 done
  std::vector<std::pair<int, size_t>> stack;
  // Each node is tried as a root because, without the reply links, parts of the graph may not be
  // connected to the start.
  for (size_t root = 0; root < s.nodes.size(); ++root) {
    if (state[root]) continue;
    stack.push_back({static_cast<int>(root), 0});
    state[root] = 1;
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const auto& edges = automatic[static_cast<size_t>(node)];
      if (next == edges.size()) {
        state[static_cast<size_t>(node)] = 2;
        stack.pop_back();
        continue;
      }
      // next is advanced before the push below, since push_back may move the stack's storage and
      // leave node and next dangling.
      const int to = edges[next++];
      if (state[static_cast<size_t>(to)] == 1)
        Where{file, -1, "nodes[" + std::to_string(to) + "]"}.Fail(
            "node " + s.nodes[static_cast<size_t>(to)].id + " is in a loop with no reply");
      if (state[static_cast<size_t>(to)] == 0) {
        state[static_cast<size_t>(to)] = 1;
        stack.push_back({to, 0});
      }
    }
  }
}

}  // namespace

std::shared_ptr<ChatScript> LoadChatScript(const std::string& file, std::string_view text) {
  // Scripts are shallow: a deeply nested document is refused before it is parsed, so it can
  // cost neither the stack nor the time of building it.
  const json root = ParseJson(std::string(text), file);
  const Where top{file, -1, ""};
  Object(root, top);
  CheckKeys(root, {"characters", "nodes", "seenTime", "typingTime"}, top);
  auto script = std::make_shared<ChatScript>();
  script->file = file;
  ReadCharacters(root, top, *script);
  for (const char* t : {"seenTime", "typingTime"}) {
    if (!root.contains(t)) continue;
    float& v = std::string(t) == "seenTime" ? script->seenTime : script->typingTime;
    Read(root[t], v, top.At(t));
    CheckPositive(v, top.At(t));
  }
  const json& nodes = Required(root, "nodes", top);
  if (!nodes.is_array() || nodes.empty()) top.At("nodes").Fail("expected a non-empty array");
  std::map<std::string, int> ids;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Where w = top.At("nodes").At(i);
    DialogueNode n = ReadNode(nodes[i], w, *script);
    // emplace does not overwrite, so a repeated id is caught here instead of taking over the links
    // meant for the first node.
    if (!ids.emplace(n.id, static_cast<int>(i)).second)
      w.At("id").Fail("a second node with id " + n.id);
    script->nodes.push_back(std::move(n));
  }
  // Links may point forward, so this second pass starts once ids is complete. A node that links to
  // itself is marked as well and cannot become the start.
  std::vector<bool> linkedTo(nodes.size(), false);
  for (size_t i = 0; i < nodes.size(); ++i) {
    DialogueNode& n = script->nodes[i];
    ReadLinks(nodes[i], top.At("nodes").At(i), ids, n);
    for (int t : n.answers) linkedTo[static_cast<size_t>(t)] = true;
    for (int t : {n.output, n.pass, n.fail})
      if (t >= 0) linkedTo[static_cast<size_t>(t)] = true;
  }
  // The order in the file matters: if two messages have no link leading to them, the earlier one
  // starts the conversation.
  for (size_t i = 0; i < nodes.size() && script->start < 0; ++i)
    if (script->nodes[i].IsChat() && !linkedTo[i]) script->start = static_cast<int>(i);
  if (script->start < 0) top.At("nodes").Fail("no start message (a message no port leads to)");
  CheckFlow(*script, file);

  std::set<std::string> flags;
  // The opening is played first because the flags it sets decide later branches. It may already
  // reach the win; otherwise SolveChat is asked just when a message waits, as it needs a valid
  // node index.
  const ChatRun opening = RunUntilChoice(*script, script->start, flags);
  const bool wins = opening.won ||
                    (opening.waitingAt >= 0 && SolveChat(*script, opening.waitingAt, flags, false));
  if (!wins) top.At("nodes").Fail("no way to the win without a paid reply");
  return script;
}

std::shared_ptr<ChatScript> LoadChatScriptFile(const std::string& path) {
  std::optional<std::string> text;
  // An exception from the read becomes a DataError with the path, so it reaches the caller in the
  // same form as a fault in the script. An empty optional is the separate case of a missing file.
  try {
    text = eng::PosixFileOps::Shared().Read(path, DATA_FILE_LIMITS.maxBytes);
  } catch (const std::exception& e) {
    throw DataError(path, -1, "", std::string("cannot be read: ") + e.what());
  }
  if (!text) throw DataError(path, -1, "", "file not found");
  return LoadChatScript(path, *text);
}

}  // namespace mischief::chatprank
