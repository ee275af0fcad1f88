#include "game/core/KindKit.h"
#include "game/minigames/chargephone/ChargePhoneAutoplay.h"
#include "game/minigames/chargephone/ChargePhoneStageManager.h"
#include "game/minigames/chargephone/ChargePhoneTemplate.h"

MISCHIEF_KIND(ChargePhone, chargephone::ChargePhoneStageManager,
              &chargephone::BuildChargePhoneTemplate, chargephone::ChargePhoneAutoplay);
