#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/chatprank/ChatPrankAutoplay.h"
#include "game/minigames/chatprank/ChatPrankStageManager.h"
#include "game/minigames/chatprank/ChatPrankTemplate.h"
#include "game/minigames/chatprank/ChatScripts.h"

namespace mischief::chatprank {
namespace {
// Every shipped conversation is read, checked and solved now: a bad one stops the start.
void LoadScripts() {
  ChatScripts::LoadFolder(GameContent::AssetsDirectory() + "/chat");
}
}  // namespace
}  // namespace mischief::chatprank

MISCHIEF_KIND(ChatPrank, chatprank::ChatPrankStageManager, &chatprank::BuildChatPrankTemplate,
              chatprank::ChatPrankAutoplay, .setup = &chatprank::LoadScripts);
