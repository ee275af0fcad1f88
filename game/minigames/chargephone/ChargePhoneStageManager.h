#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/chargephone/ChargePhoneDataSet.h"
#include "game/minigames/chargephone/ChargePhoneGameManager.h"

namespace mischief::chargephone {

// Creates each charge-phone stage: a copy of the kind's template.
class ChargePhoneStageManager final
    : public KindStageManager<ChargePhoneStageManager, StageType::ChargePhone,
                              ChargePhoneGameManager, ChargePhoneDataSet> {};

}  // namespace mischief::chargephone
