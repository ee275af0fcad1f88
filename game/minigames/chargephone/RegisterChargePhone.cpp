#include "game/core/KindKit.h"
#include "game/minigames/chargephone/ChargePhoneAutoplay.h"
#include "game/minigames/chargephone/ChargePhoneStageManager.h"
#include "game/minigames/chargephone/ChargePhoneTemplate.h"

// The table layouts (assets/chargephone/*.json) are read and checked as the kind registers: a
// bad one stops the start with file and field.
MISCHIEF_KIND(ChargePhone, chargephone::ChargePhoneStageManager,
              &chargephone::BuildChargePhoneTemplate, chargephone::ChargePhoneAutoplay);
