#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/chargephone/ChargePhoneAutoplay.h"
#include "game/minigames/chargephone/ChargePhoneLayouts.h"
#include "game/minigames/chargephone/ChargePhoneStageManager.h"
#include "game/minigames/chargephone/ChargePhoneTemplate.h"

namespace mischief::chargephone {
namespace {
// Every shipped layout is read and checked now: a bad one stops the start with file and field.
void LoadLayouts() {
  ChargePhoneLayouts::Clear();
  ChargePhoneLayouts::LoadFolder(GameContent::AssetsDirectory() + "/chargephone");
}
}  // namespace
}  // namespace mischief::chargephone

MISCHIEF_KIND(ChargePhone, chargephone::ChargePhoneStageManager,
              &chargephone::BuildChargePhoneTemplate, chargephone::ChargePhoneAutoplay,
              .setup = &chargephone::LoadLayouts);
