// Feeds arbitrary bytes to the chat script loader: it must either load a sound script or throw
// DataError. A script it accepts must play from its start without fault.
#include <cstdint>
#include <string>

#include "game/core/DataSetReader.h"
#include "game/minigames/chatprank/ChatScriptLoader.h"
#include "game/minigames/chatprank/DialogueGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    auto script = mischief::chatprank::LoadChatScript("fuzz.json", input);
    mischief::chatprank::DialogueGraph graph(script);
    graph.Restart();
    graph.Trigger(script->start);
    for (int i = 0; i < 8; ++i) graph.AnswerQuestion(i % 3);
  } catch (const mischief::DataError&) {
  }
  return 0;
}
