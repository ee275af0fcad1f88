#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace mischief::chatprank {

// Who writes a message.
struct CharacterInfo {
  std::string name;  // the script's key, shown when displayName is empty
  std::string displayName;
  eng::Color color{1.0f};
  std::shared_ptr<eng::Texture> avatar;
  bool isPlayer = false;
};

// A branch's test: a flag of the conversation, set or not.
struct Condition {
  std::string flag;
  bool isSet = true;  // passes when the flag's state is this
};

// What an event does: from a fixed list, never code chosen by the script.
struct EventAction {
  enum class Kind { Lose, SetFlag, ClearFlag };
  Kind kind = Kind::Lose;
  std::string flag;
};

// One node of a conversation. Ports link to one node each (by index in the script; -1: none):
// a message's "answers k" ports are `answers[k]`, its "output" port `output`; a branch's
// "pass" and "fail"; an event's "output" after its actions.
struct DialogueNode {
  enum class Kind { Chat, Branch, Event, Win };
  std::string id;
  Kind kind = Kind::Chat;
  // Chat
  int character = -1;
  std::string text;
  eng::Color buttonColor{0.0f, 0.475f, 1.0f, 1.0f};
  bool isRewarded = false;
  std::vector<int> answers;
  int output = -1;
  // Branch
  std::vector<Condition> conditions;
  int pass = -1;
  int fail = -1;
  // Event
  std::vector<EventAction> trigger;

  bool IsChat() const { return kind == Kind::Chat; }
};

// A whole conversation as loaded and checked (ChatScriptLoader): shared, read-only; each play
// keeps its own place and flags in a DialogueGraph.
struct ChatScript {
  std::string file;
  std::vector<CharacterInfo> characters;
  std::vector<DialogueNode> nodes;
  float seenTime = 0.5f;
  float typingTime = 1.0f;
  int start = -1;   // the first message no port leads to
  int player = -1;  // characters: the first player, the first other person
  int other = -1;
};

}  // namespace mischief::chatprank
