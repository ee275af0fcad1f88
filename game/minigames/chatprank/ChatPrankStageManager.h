#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/chatprank/ChatPrankDataSet.h"
#include "game/minigames/chatprank/ChatPrankGameManager.h"

namespace mischief::chatprank {

// Creates each chat stage: a copy of the kind's template, given the entry's conversation.
class ChatPrankStageManager final
    : public KindStageManager<ChatPrankStageManager, StageType::ChatPrank, ChatPrankGameManager,
                              ChatPrankDataSet> {};

}  // namespace mischief::chatprank
