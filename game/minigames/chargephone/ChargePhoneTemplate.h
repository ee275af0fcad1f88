#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::chargephone {

// Builds the charge-phone stage: a room with a table, the victim's phone with its socket and
// battery screen, the charger with its cable and plug, the dragger that carries the plug and
// the stage camera, wired into a ChargePhoneGameManager on the returned root and laid out as
// the default layout.
eng::GameObject& BuildChargePhoneTemplate();

}  // namespace mischief::chargephone
