#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/chargephone/ChargePhoneDataSet.h"
#include "game/minigames/chargephone/ChargePhoneGameManager.h"
#include "game/minigames/chargephone/ChargePhoneLayout.h"

namespace mischief::chargephone {

// Creates each charge-phone stage: a copy of the kind's template with its table laid out as the
// entry's layout says ("level"), or as the default layout when it names none. A name with no
// layout plays the default, with a log line.
class ChargePhoneStageManager final
    : public KindStageManager<ChargePhoneStageManager, StageType::ChargePhone,
                              ChargePhoneGameManager, ChargePhoneDataSet, ChargePhoneLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::chargephone
