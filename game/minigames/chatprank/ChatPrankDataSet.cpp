/*
 * Rejects a stage whose conversation path matches no chat script; an unset path passes, as the
 * template's conversation then plays.
 */
#include "game/minigames/chatprank/ChatPrankDataSet.h"

#include "game/minigames/chatprank/ChatScripts.h"

namespace mischief::chatprank {

void ChatPrankDataSet::Check(const Where& w) const {
  if (chatGraphData.IsSet() && !ChatScripts::Find(chatGraphData.path))
    w.At("chatGraphData").Fail("no chat script " + chatGraphData.path);
}

}  // namespace mischief::chatprank
